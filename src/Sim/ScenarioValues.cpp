#include <cmath>

#include "Platform/StatusItem.hpp"
#include "Sim/ScenarioJson.hpp"

// Values that several sections of a scenario hold: numbers, points, frames, modifier flags, item lengths and
// displays.
namespace sim::scenariojson {

namespace {

constexpr std::array<std::string_view, 4> flagNames{"shift", "control", "option", "command"};

constexpr std::array<platform::EventFlags, 4> flagMasks{platform::eventFlags::shift, platform::eventFlags::control,
                                                        platform::eventFlags::alternate, platform::eventFlags::command};

constexpr std::array<std::string_view, 2> lengthNames{"square", "variable"};

}  // namespace

double nonNegative(const Reader& r) {
    double value = r.asDouble();
    if (value < 0 || !std::isfinite(value)) r.fail("expected a number of 0 or more");
    return value;
}

double secondsOf(const Reader& r) {
    double value = r.asDouble();
    if (!(value >= 0 && value <= maxSeconds)) {
        r.fail("expected a number of seconds from 0 to " + std::to_string(static_cast<long long>(maxSeconds)));
    }
    return value;
}

platform::Point point(const Reader& r) {
    onlyKeys(r, {"x", "y"});
    return {r.number("x"), r.number("y")};
}

platform::Rect rect(const Reader& r) {
    onlyKeys(r, {"x", "y", "width", "height"});
    auto frame = platform::Rect::make(r.number("x"), r.number("y"), r.number("width"), r.number("height"));
    if (frame.size.width <= 0 || frame.size.height <= 0) r.fail("expected a positive width and height");
    return frame;
}

platform::EventFlags flags(const Reader& r) {
    platform::EventFlags result = 0;
    for (std::size_t i = 0; i < r.size(); ++i) result |= flagMasks[oneOf(r.element(i), flagNames)];
    return result;
}

double length(const Reader& r) {
    if (r.value().is_number() && r.asDouble() >= 0 && std::isfinite(r.asDouble())) return r.asDouble();
    if (r.value().is_string() && r.asString() == lengthNames[0]) return platform::squareStatusItemLength;
    if (r.value().is_string() && r.asString() == lengthNames[1]) return platform::variableStatusItemLength;
    r.fail("expected a length in points (0 or more), \"square\" or \"variable\"");
}

platform::DisplayId displayId(const Reader& r) {
    auto id = r.asInt();
    if (id <= 0 || id > 0xFFFFFFFFll) r.fail("expected a display id from 1 to 4294967295");
    return static_cast<platform::DisplayId>(id);
}

constexpr std::array<std::string_view, 3> pictureNames{"light", "dark", "none"};

DisplaySpec display(const Reader& r) {
    onlyKeys(r, {"id", "name", "frame", "menuBarThickness", "notch", "desktopPicture"});
    DisplaySpec d;
    d.id = displayId(r.field("id"));
    readOptional(r, "name", d.name, text);
    d.frame = rect(r.field("frame"));
    readOptional(r, "menuBarThickness", d.menuBarThickness, nonNegative);
    readOptional(r, "notch", d.notch, [](const Reader& n) {
        onlyKeys(n, {"minX", "maxX"});
        DisplaySpec::Notch notch{n.number("minX"), n.number("maxX")};
        if (notch.maxX <= notch.minX) n.fail("expected maxX greater than minX");
        return std::optional(notch);
    });
    readOptional(r, "desktopPicture", d.desktopPicture,
                 [](const Reader& p) { return static_cast<DesktopPicture>(oneOf(p, pictureNames)); });
    return d;
}

Value pointJson(platform::Point p) { return {{"x", p.x}, {"y", p.y}}; }

Value rectJson(const platform::Rect& r) {
    return {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}

Value flagsJson(platform::EventFlags f) {
    Value names = Value::array();
    for (std::size_t i = 0; i < flagNames.size(); ++i) {
        if (f & flagMasks[i]) names.push_back(std::string(flagNames[i]));
    }
    return names;
}

Value lengthJson(double length) {
    if (length == platform::squareStatusItemLength) return "square";
    if (length == platform::variableStatusItemLength) return "variable";
    return length;
}

Value displayJson(const DisplaySpec& d) {
    DisplaySpec defaults;
    Value v{{"id", d.id}, {"frame", rectJson(d.frame)}};
    put(v, "name", d.name, defaults.name);
    put(v, "menuBarThickness", d.menuBarThickness, defaults.menuBarThickness);
    if (d.notch) v["notch"] = {{"minX", d.notch->minX}, {"maxX", d.notch->maxX}};
    if (d.desktopPicture != defaults.desktopPicture)
        v["desktopPicture"] = std::string(pictureNames[static_cast<std::size_t>(d.desktopPicture)]);
    return v;
}

}  // namespace sim::scenariojson
