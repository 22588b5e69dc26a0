#include <map>
#include <set>

#include "Platform/StatusItem.hpp"
#include "Sim/ScenarioJson.hpp"

// Values that several sections of a scenario hold: numbers, points, frames, modifier flags, item lengths,
// displays and the menu-bar agent's faults.
namespace sim::scenariojson {

namespace {

constexpr std::array<std::string_view, 4> flagNames{"shift", "control", "option", "command"};

constexpr std::array<platform::EventFlags, 4> flagMasks{platform::eventFlags::shift, platform::eventFlags::control,
                                                        platform::eventFlags::alternate, platform::eventFlags::command};

constexpr std::array<std::string_view, 2> lengthNames{"square", "variable"};

std::set<std::string> textSet(const Reader& r) {
    auto texts = list<std::string>(r, text);
    return {texts.begin(), texts.end()};
}

std::string wholeText(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

double points(const Reader& r) {
    double value = r.asDouble();
    if (!(value >= -maxPoints && value <= maxPoints))
        r.fail("expected a number of points from " + wholeText(-maxPoints) + " to " + wholeText(maxPoints));
    return value;
}

double nonNegative(const Reader& r) {
    double value = r.asDouble();
    if (!(value >= 0 && value <= maxPoints)) r.fail("expected a number of points from 0 to " + wholeText(maxPoints));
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
    return {points(r.field("x")), points(r.field("y"))};
}

platform::Rect rect(const Reader& r) {
    onlyKeys(r, {"x", "y", "width", "height"});
    auto frame = platform::Rect::make(points(r.field("x")), points(r.field("y")), points(r.field("width")),
                                      points(r.field("height")));
    if (frame.size.width <= 0 || frame.size.height <= 0) r.fail("expected a positive width and height");
    return frame;
}

platform::EventFlags flags(const Reader& r) {
    platform::EventFlags result = 0;
    for (std::size_t i = 0; i < r.size(); ++i) result |= flagMasks[oneOf(r.element(i), flagNames)];
    return result;
}

double length(const Reader& r) {
    if (r.value().is_number() && r.asDouble() >= 0 && r.asDouble() <= maxPoints) return r.asDouble();
    if (r.value().is_string() && r.asString() == lengthNames[0]) return platform::squareStatusItemLength;
    if (r.value().is_string() && r.asString() == lengthNames[1]) return platform::variableStatusItemLength;
    r.fail("expected a length in points (0 to " + wholeText(maxPoints) + "), \"square\" or \"variable\"");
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
        DisplaySpec::Notch notch{points(n.field("minX")), points(n.field("maxX"))};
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

// {"displays": [{"display": 2, "leakedCells": 1, "missingItems": [...], ...}], "restartTakes": 1}
AgentFaults agentFaults(const Reader& r) {
    onlyKeys(r, {"displays", "restartTakes"});
    AgentFaults f;
    readOptional(r, "restartTakes", f.restartTakes, [](const Reader& d) { return rt::seconds(secondsOf(d)); });
    auto displays = r.optionalField("displays");
    if (!displays) return f;
    for (std::size_t i = 0; i < displays->size(); ++i) {
        const auto d = displays->element(i);
        onlyKeys(d, {"display", "leakedCells", "unplannedChevron", "missingItems", "lostApplications", "barOffset",
                     "reportedTwice", "disagreeingBar"});
        const auto id = displayId(d.field("display"));
        auto flag = [&](std::string_view key, std::set<platform::DisplayId>& into) {
            if (d.optionalBool(key).value_or(false)) into.insert(id);
        };
        readOptional(d, "leakedCells", f.leakedCells[id], [](const Reader& n) {
            auto count = n.asInt();
            if (count < 0 || count > 100) n.fail("expected a count from 0 to 100");
            return static_cast<int>(count);
        });
        flag("unplannedChevron", f.unplannedChevron);
        readOptional(d, "missingItems", f.missingItems[id], textSet);
        readOptional(d, "lostApplications", f.lostApplications[id], textSet);
        readOptional(d, "barOffset", f.barOffset[id], points);
        flag("reportedTwice", f.reportedTwice);
        flag("disagreeingBar", f.disagreeingBar);
    }
    // Keys a display did not set are left out, so that a read file compares equal to the faults it wrote.
    std::erase_if(f.leakedCells, [](const auto& entry) { return entry.second == 0; });
    std::erase_if(f.missingItems, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(f.lostApplications, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(f.barOffset, [](const auto& entry) { return entry.second == 0; });
    return f;
}

Value agentFaultsJson(const AgentFaults& f) {
    Value v = Value::object();
    if (f.restartTakes != AgentFaults{}.restartTakes) v["restartTakes"] = rt::toSeconds(f.restartTakes);
    std::map<platform::DisplayId, Value> displays;
    auto entry = [&](platform::DisplayId id) -> Value& {
        auto& d = displays[id];
        if (d.is_null()) d = Value{{"display", id}};
        return d;
    };
    for (const auto& [id, count] : f.leakedCells) entry(id)["leakedCells"] = count;
    for (auto id : f.unplannedChevron) entry(id)["unplannedChevron"] = true;
    for (const auto& [id, names] : f.missingItems) entry(id)["missingItems"] = names;
    for (const auto& [id, bundles] : f.lostApplications) entry(id)["lostApplications"] = bundles;
    for (const auto& [id, offset] : f.barOffset) entry(id)["barOffset"] = offset;
    for (auto id : f.reportedTwice) entry(id)["reportedTwice"] = true;
    for (auto id : f.disagreeingBar) entry(id)["disagreeingBar"] = true;
    if (!displays.empty()) {
        v["displays"] = Value::array();
        for (auto& [id, d] : displays) v["displays"].push_back(std::move(d));
    }
    return v;
}

}  // namespace sim::scenariojson
