#include "Sim/ScenarioFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "Platform/StatusItem.hpp"
#include "Runtime/Files.hpp"

namespace sim {

using rt::json::Reader;
using rt::json::Value;

namespace {

// ---- reading helpers ----

// "a", "b", "c": the names an error message offers instead.
std::string quotedList(const auto& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

void onlyKeys(const Reader& r, std::initializer_list<std::string_view> allowed) {
    r.requireObject();
    for (const auto& [key, value] : r.value().items()) {
        if (std::ranges::find(allowed, key) != allowed.end()) continue;
        r.fail("unknown key \"" + key + "\" (expected one of " + quotedList(allowed) + ")");
    }
}

template <std::size_t N>
std::size_t oneOf(const Reader& r, const std::array<std::string_view, N>& names) {
    auto text = r.asString();
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) return i;
    }
    r.fail("expected one of " + quotedList(names) + " but found \"" + text + "\"");
}

template <typename T, typename F>
void readOptional(const Reader& r, std::string_view key, T& target, F&& read) {
    if (auto f = r.optionalField(key)) target = read(*f);
}

bool boolean(const Reader& r) { return r.asBool(); }
std::string text(const Reader& r) { return r.asString(); }
std::optional<std::string> optionalText(const Reader& r) { return r.asString(); }

double nonNegative(const Reader& r) {
    double value = r.asDouble();
    if (value < 0 || !std::isfinite(value)) r.fail("expected a number of 0 or more");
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

std::uint32_t color(const Reader& r) {
    auto s = r.asString();
    if (s == "none") return 0;
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) r.fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or \"none\" but found \"" + s + "\"");
    auto value = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? (value << 8) | 0xFF : value;
}

constexpr std::array<std::string_view, 4> flagNames{"shift", "control", "option", "command"};
constexpr std::array<platform::EventFlags, 4> flagMasks{platform::eventFlags::shift, platform::eventFlags::control,
                                                        platform::eventFlags::alternate, platform::eventFlags::command};

platform::EventFlags flags(const Reader& r) {
    platform::EventFlags result = 0;
    for (std::size_t i = 0; i < r.size(); ++i) result |= flagMasks[oneOf(r.element(i), flagNames)];
    return result;
}

constexpr std::array<std::string_view, 2> buttonNames{"left", "right"};
constexpr std::array<std::string_view, 3> policyNames{"regular", "accessory", "prohibited"};
constexpr std::array<std::string_view, 4> dragNames{"normal", "neverMovable", "slowGesture", "snapsBack"};
constexpr std::array<std::string_view, 2> lengthNames{"square", "variable"};

double length(const Reader& r) {
    if (r.value().is_number() && r.asDouble() >= 0 && std::isfinite(r.asDouble())) return r.asDouble();
    if (r.value().is_string() && r.asString() == lengthNames[0]) return platform::squareStatusItemLength;
    if (r.value().is_string() && r.asString() == lengthNames[1]) return platform::variableStatusItemLength;
    r.fail("expected a length in points (0 or more), \"square\" or \"variable\"");
}

platform::OperatingSystemVersion osVersion(const Reader& r) {
    auto s = r.asString();
    platform::OperatingSystemVersion v;
    int consumed = 0;
    int fields = std::sscanf(s.c_str(), "%d.%d.%d%n", &v.majorVersion, &v.minorVersion, &v.patchVersion, &consumed);
    if (fields == 2) {
        v.patchVersion = 0;
        std::sscanf(s.c_str(), "%d.%d%n", &v.majorVersion, &v.minorVersion, &consumed);
    }
    if (fields < 2 || consumed != static_cast<int>(s.size())) {
        r.fail("expected a version \"major.minor\" or \"major.minor.patch\" but found \"" + s + "\"");
    }
    return v;
}

template <typename T, typename F>
std::vector<T> list(const Reader& r, F&& read) {
    std::vector<T> result;
    for (std::size_t i = 0; i < r.size(); ++i) result.push_back(read(r.element(i)));
    return result;
}

std::map<std::string, std::string> stringMap(const Reader& r) {
    r.requireObject();
    std::map<std::string, std::string> result;
    for (const auto& [key, value] : r.value().items()) result[key] = r.string(key);
    return result;
}

platform::DisplayId displayId(const Reader& r) {
    auto id = r.asInt();
    if (id <= 0 || id > 0xFFFFFFFFll) r.fail("expected a display id from 1 to 4294967295");
    return static_cast<platform::DisplayId>(id);
}

DisplaySpec display(const Reader& r) {
    onlyKeys(r, {"id", "name", "frame", "menuBarThickness", "notch"});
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
    return d;
}

StatusItemSpec item(const Reader& r) {
    onlyKeys(r, {"length", "identifier", "title", "description", "help", "autosaveName", "policy", "minimumHold",
                 "glyphColor", "captureWindowMissing", "captureFails"});
    StatusItemSpec s;
    s.length = length(r.field("length"));
    readOptional(r, "identifier", s.identifier, optionalText);
    readOptional(r, "title", s.title, optionalText);
    readOptional(r, "description", s.description, optionalText);
    readOptional(r, "help", s.help, optionalText);
    readOptional(r, "autosaveName", s.autosaveName, optionalText);
    readOptional(r, "policy", s.policy.kind,
                 [](const Reader& p) { return static_cast<DragPolicy::Kind>(oneOf(p, dragNames)); });
    readOptional(r, "minimumHold", s.policy.minimumHold, [](const Reader& h) { return rt::seconds(nonNegative(h)); });
    readOptional(r, "glyphColor", s.glyphColor, color);
    readOptional(r, "captureWindowMissing", s.captureWindowMissing, boolean);
    readOptional(r, "captureFails", s.captureFails, boolean);
    return s;
}

ApplicationSpec application(const Reader& r) {
    onlyKeys(r, {"bundleIdentifier", "name", "installed", "running", "frontmost", "system", "activationPolicy",
                 "menuWidths", "items", "iconColor", "hung", "accessibilityDelay"});
    ApplicationSpec a;
    readOptional(r, "bundleIdentifier", a.bundleIdentifier, optionalText);
    readOptional(r, "name", a.name, optionalText);
    if (!a.bundleIdentifier && !a.name) r.fail("an application needs a \"bundleIdentifier\" or a \"name\"");
    readOptional(r, "installed", a.installed, boolean);
    readOptional(r, "running", a.running, boolean);
    readOptional(r, "frontmost", a.frontmost, boolean);
    readOptional(r, "system", a.system, boolean);
    readOptional(r, "activationPolicy", a.activationPolicy,
                 [](const Reader& p) { return static_cast<platform::ActivationPolicy>(oneOf(p, policyNames)); });
    readOptional(r, "menuWidths", a.menuWidths, [](const Reader& l) { return list<double>(l, nonNegative); });
    readOptional(r, "items", a.items, [](const Reader& l) { return list<StatusItemSpec>(l, item); });
    readOptional(r, "iconColor", a.iconColor, color);
    readOptional(r, "hung", a.hung, boolean);
    readOptional(r, "accessibilityDelay", a.accessibilityDelay, nonNegative);
    if (a.running && !a.installed) r.fail("a running application must be installed");
    return a;
}

MenuBarSettings menuBar(const Reader& r) {
    onlyKeys(r, {"autoHide", "itemSpacing", "itemPadding", "seatingDelay", "minimumDragTravel", "autoHideRevealDelay"});
    MenuBarSettings m;
    readOptional(r, "autoHide", m.autoHide, boolean);
    readOptional(r, "itemSpacing", m.itemSpacing, nonNegative);
    readOptional(r, "itemPadding", m.itemPadding, nonNegative);
    readOptional(r, "seatingDelay", m.seatingDelay, [](const Reader& d) -> std::optional<rt::Duration> {
        if (d.value().is_string()) {
            if (d.asString() != "never") d.fail("expected a number of seconds or \"never\"");
            return std::nullopt;
        }
        return rt::seconds(nonNegative(d));
    });
    readOptional(r, "minimumDragTravel", m.minimumDragTravel, nonNegative);
    readOptional(r, "autoHideRevealDelay", m.autoHideRevealDelay,
                 [](const Reader& d) { return rt::seconds(nonNegative(d)); });
    return m;
}

ThisProcessSpec thisProcess(const Reader& r) {
    onlyKeys(r, {"bundleIdentifier", "name", "info", "arguments", "environment", "osVersion", "osBuild"});
    ThisProcessSpec t;
    readOptional(r, "bundleIdentifier", t.bundleIdentifier, text);
    readOptional(r, "name", t.name, text);
    readOptional(r, "info", t.info, stringMap);
    readOptional(r, "arguments", t.arguments, [](const Reader& l) { return list<std::string>(l, text); });
    readOptional(r, "environment", t.environment, stringMap);
    readOptional(r, "osVersion", t.osVersion, osVersion);
    readOptional(r, "osBuild", t.osBuild, text);
    return t;
}

Faults faults(const Reader& r) {
    onlyKeys(r, {"accessibilityUntrusted", "accessibilityGrantedOnPrompt", "captureDenied",
                 "captureGrantedOnRequest", "activationRefused", "shareableContentFails", "displayCaptureFails",
                 "captureLatency", "eventsUnavailable", "cursorLocationUnreadable", "screenChangeBurst"});
    Faults f;
    readOptional(r, "accessibilityUntrusted", f.accessibilityUntrusted, boolean);
    readOptional(r, "accessibilityGrantedOnPrompt", f.accessibilityGrantedOnPrompt, boolean);
    readOptional(r, "captureDenied", f.captureDenied, boolean);
    readOptional(r, "captureGrantedOnRequest", f.captureGrantedOnRequest, boolean);
    readOptional(r, "activationRefused", f.activationRefused, boolean);
    readOptional(r, "shareableContentFails", f.shareableContentFails, boolean);
    readOptional(r, "displayCaptureFails", f.displayCaptureFails, boolean);
    readOptional(r, "captureLatency", f.captureLatency, [](const Reader& d) { return rt::seconds(nonNegative(d)); });
    readOptional(r, "eventsUnavailable", f.eventsUnavailable, boolean);
    readOptional(r, "cursorLocationUnreadable", f.cursorLocationUnreadable, boolean);
    readOptional(r, "screenChangeBurst", f.screenChangeBurst, [](const Reader& n) {
        auto count = n.asInt();
        if (count < 1 || count > 100) n.fail("expected a count from 1 to 100");
        return static_cast<int>(count);
    });
    return f;
}

// ---- script steps: one table of names, readers and writers ----

using S = ScriptStep;

constexpr std::array<std::string_view, 17> actionNames{
    "moveMouse", "click",         "commandDrag",   "keyPress",        "scroll",         "launch",
    "quit",      "activate",      "setHung",       "setItemLength",   "addDisplay",     "removeDisplay",
    "setDisplayFrame", "setMainDisplay", "setAutoHide", "setTrusted", "setCaptureAllowed"};
static_assert(actionNames.size() == std::variant_size_v<S::Action>);

S::Action action(const Reader& r, std::size_t kind) {
    auto keys = [&](std::initializer_list<std::string_view> extra) {
        std::vector<std::string_view> all{"at", "action"};
        all.insert(all.end(), extra.begin(), extra.end());
        r.requireObject();
        for (const auto& [key, value] : r.value().items()) {
            if (std::ranges::find(all, key) == all.end()) {
                r.fail("unknown key \"" + key + "\" for the action \"" + std::string(actionNames[kind]) + "\"");
            }
        }
    };
    auto at = [&] { return platform::Point{r.number("x"), r.number("y")}; };
    auto app = [&] { return r.string("app"); };
    auto mouseButton = [&] {
        auto f = r.optionalField("button");
        return f ? static_cast<platform::MouseButton>(oneOf(*f, buttonNames)) : platform::MouseButton::left;
    };
    auto modifierFlags = [&] {
        auto f = r.optionalField("flags");
        return f ? flags(*f) : platform::EventFlags{0};
    };
    switch (kind) {
        case 0: keys({"x", "y"}); return S::MoveMouse{at()};
        case 1: keys({"x", "y", "button", "flags"}); return S::Click{at(), mouseButton(), modifierFlags()};
        case 2: {
            keys({"from", "to", "hold"});
            S::CommandDrag drag{point(r.field("from")), point(r.field("to"))};
            readOptional(r, "hold", drag.hold, nonNegative);
            return drag;
        }
        case 3: {
            keys({"key", "flags"});
            auto key = r.integer("key");
            if (key < 0 || key > 0xFFFF) r.field("key").fail("expected a key code from 0 to 65535");
            return S::KeyPress{static_cast<platform::KeyCode>(key), modifierFlags()};
        }
        case 4: keys({}); return S::Scroll{};
        case 5: keys({"app"}); return S::Launch{app()};
        case 6: keys({"app"}); return S::Quit{app()};
        case 7: keys({"app"}); return S::Activate{app()};
        case 8: keys({"app", "hung"}); return S::SetHung{app(), r.boolean("hung")};
        case 9: {
            keys({"app", "item", "length"});
            auto index = r.integer("item");
            if (index < 0) r.field("item").fail("expected an item index of 0 or more");
            return S::SetItemLength{app(), static_cast<std::size_t>(index), length(r.field("length"))};
        }
        case 10: keys({"display"}); return S::AddDisplay{display(r.field("display"))};
        case 11: keys({"id"}); return S::RemoveDisplay{displayId(r.field("id"))};
        case 12: keys({"id", "frame"}); return S::SetDisplayFrame{displayId(r.field("id")), rect(r.field("frame"))};
        case 13: keys({"id"}); return S::SetMainDisplay{displayId(r.field("id"))};
        case 14: keys({"on"}); return S::SetAutoHide{r.boolean("on")};
        case 15: keys({"trusted"}); return S::SetTrusted{r.boolean("trusted")};
        default: keys({"allowed"}); return S::SetCaptureAllowed{r.boolean("allowed")};
    }
}

ScriptStep step(const Reader& r) {
    r.requireObject();
    ScriptStep s;
    s.at = nonNegative(r.field("at"));
    s.action = action(r, oneOf(r.field("action"), actionNames));
    return s;
}

// A step may only name applications of the scenario, and only items they have.
void checkScriptNamesApplications(const Reader& r, const Scenario& s) {
    for (std::size_t i = 0; i < s.script.size(); ++i) {
        auto named = std::visit(
            [](const auto& a) -> std::optional<std::pair<std::string, std::optional<std::size_t>>> {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, S::SetItemLength>) {
                    return std::pair{a.app, std::optional(a.item)};
                } else if constexpr (requires { a.app; }) {
                    return std::pair{a.app, std::optional<std::size_t>()};
                }
                return std::nullopt;
            },
            s.script[i].action);
        if (!named) continue;
        auto step = r.field("script").element(i);
        auto app = std::ranges::find_if(s.applications, [&](const ApplicationSpec& a) { return a.key() == named->first; });
        if (app == s.applications.end()) {
            step.field("app").fail("no application \"" + named->first + "\" in this scenario");
        }
        if (named->second && *named->second >= app->items.size()) {
            step.field("item").fail("the application has " + std::to_string(app->items.size()) + " items");
        }
    }
}

// ---- writing helpers ----

Value pointJson(platform::Point p) { return {{"x", p.x}, {"y", p.y}}; }
Value rectJson(const platform::Rect& r) {
    return {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}

std::string colorText(std::uint32_t c) {
    if (c == 0) return "none";
    char buffer[10];
    if ((c & 0xFF) == 0xFF) {
        std::snprintf(buffer, sizeof buffer, "#%06X", c >> 8);
    } else {
        std::snprintf(buffer, sizeof buffer, "#%08X", c);
    }
    return buffer;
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

template <typename T>
void put(Value& object, const char* key, const T& value, const T& fallback) {
    if (!(value == fallback)) object[key] = value;
}
void putText(Value& object, const char* key, const std::optional<std::string>& value) {
    if (value) object[key] = *value;
}

Value displayJson(const DisplaySpec& d) {
    DisplaySpec defaults;
    Value v{{"id", d.id}, {"frame", rectJson(d.frame)}};
    put(v, "name", d.name, defaults.name);
    put(v, "menuBarThickness", d.menuBarThickness, defaults.menuBarThickness);
    if (d.notch) v["notch"] = {{"minX", d.notch->minX}, {"maxX", d.notch->maxX}};
    return v;
}

Value itemJson(const StatusItemSpec& s) {
    StatusItemSpec defaults;
    Value v{{"length", lengthJson(s.length)}};
    putText(v, "identifier", s.identifier);
    putText(v, "title", s.title);
    putText(v, "description", s.description);
    putText(v, "help", s.help);
    putText(v, "autosaveName", s.autosaveName);
    if (s.policy.kind != defaults.policy.kind) v["policy"] = std::string(dragNames[static_cast<std::size_t>(s.policy.kind)]);
    if (s.policy.minimumHold != defaults.policy.minimumHold) v["minimumHold"] = rt::toSeconds(s.policy.minimumHold);
    if (s.glyphColor != defaults.glyphColor) v["glyphColor"] = colorText(s.glyphColor);
    put(v, "captureWindowMissing", s.captureWindowMissing, false);
    put(v, "captureFails", s.captureFails, false);
    return v;
}

Value applicationJson(const ApplicationSpec& a) {
    ApplicationSpec defaults;
    Value v = Value::object();
    putText(v, "bundleIdentifier", a.bundleIdentifier);
    putText(v, "name", a.name);
    put(v, "installed", a.installed, true);
    put(v, "running", a.running, true);
    put(v, "frontmost", a.frontmost, false);
    put(v, "system", a.system, false);
    if (a.activationPolicy != defaults.activationPolicy) {
        v["activationPolicy"] = std::string(policyNames[static_cast<std::size_t>(a.activationPolicy)]);
    }
    if (!a.menuWidths.empty()) v["menuWidths"] = a.menuWidths;
    if (!a.items.empty()) {
        Value items = Value::array();
        for (const auto& item : a.items) items.push_back(itemJson(item));
        v["items"] = items;
    }
    if (a.iconColor != defaults.iconColor) v["iconColor"] = colorText(a.iconColor);
    put(v, "hung", a.hung, false);
    put(v, "accessibilityDelay", a.accessibilityDelay, 0.0);
    return v;
}

Value menuBarJson(const MenuBarSettings& m) {
    MenuBarSettings defaults;
    Value v = Value::object();
    put(v, "autoHide", m.autoHide, defaults.autoHide);
    put(v, "itemSpacing", m.itemSpacing, defaults.itemSpacing);
    put(v, "itemPadding", m.itemPadding, defaults.itemPadding);
    if (m.seatingDelay != defaults.seatingDelay) {
        v["seatingDelay"] = m.seatingDelay ? Value(rt::toSeconds(*m.seatingDelay)) : Value("never");
    }
    put(v, "minimumDragTravel", m.minimumDragTravel, defaults.minimumDragTravel);
    if (m.autoHideRevealDelay != defaults.autoHideRevealDelay) {
        v["autoHideRevealDelay"] = rt::toSeconds(m.autoHideRevealDelay);
    }
    return v;
}

Value thisProcessJson(const ThisProcessSpec& t) {
    ThisProcessSpec defaults;
    Value v = Value::object();
    put(v, "bundleIdentifier", t.bundleIdentifier, defaults.bundleIdentifier);
    put(v, "name", t.name, defaults.name);
    if (t.info != defaults.info) v["info"] = t.info;
    if (!t.arguments.empty()) v["arguments"] = t.arguments;
    if (!t.environment.empty()) v["environment"] = t.environment;
    if (t.osVersion != defaults.osVersion) {
        v["osVersion"] = std::to_string(t.osVersion.majorVersion) + "." + std::to_string(t.osVersion.minorVersion) +
                         "." + std::to_string(t.osVersion.patchVersion);
    }
    put(v, "osBuild", t.osBuild, defaults.osBuild);
    return v;
}

Value faultsJson(const Faults& f) {
    Value v = Value::object();
    put(v, "accessibilityUntrusted", f.accessibilityUntrusted, false);
    put(v, "accessibilityGrantedOnPrompt", f.accessibilityGrantedOnPrompt, false);
    put(v, "captureDenied", f.captureDenied, false);
    put(v, "captureGrantedOnRequest", f.captureGrantedOnRequest, false);
    put(v, "activationRefused", f.activationRefused, false);
    put(v, "shareableContentFails", f.shareableContentFails, false);
    put(v, "displayCaptureFails", f.displayCaptureFails, false);
    if (f.captureLatency != rt::Duration::zero()) v["captureLatency"] = rt::toSeconds(f.captureLatency);
    put(v, "eventsUnavailable", f.eventsUnavailable, false);
    put(v, "cursorLocationUnreadable", f.cursorLocationUnreadable, false);
    put(v, "screenChangeBurst", f.screenChangeBurst, 1);
    return v;
}

Value stepJson(const ScriptStep& s) {
    Value v{{"at", s.at}, {"action", std::string(actionNames[s.action.index()])}};
    auto app = [&](const std::string& name) { v["app"] = name; };
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, S::MoveMouse>) {
                v["x"] = a.to.x;
                v["y"] = a.to.y;
            } else if constexpr (std::is_same_v<A, S::Click>) {
                v["x"] = a.at.x;
                v["y"] = a.at.y;
                if (a.button != platform::MouseButton::left) v["button"] = "right";
                if (a.flags) v["flags"] = flagsJson(a.flags);
            } else if constexpr (std::is_same_v<A, S::CommandDrag>) {
                v["from"] = pointJson(a.from);
                v["to"] = pointJson(a.to);
                v["hold"] = a.hold;
            } else if constexpr (std::is_same_v<A, S::KeyPress>) {
                v["key"] = a.key;
                if (a.flags) v["flags"] = flagsJson(a.flags);
            } else if constexpr (std::is_same_v<A, S::Launch> || std::is_same_v<A, S::Quit> ||
                                 std::is_same_v<A, S::Activate>) {
                app(a.app);
            } else if constexpr (std::is_same_v<A, S::SetHung>) {
                app(a.app);
                v["hung"] = a.hung;
            } else if constexpr (std::is_same_v<A, S::SetItemLength>) {
                app(a.app);
                v["item"] = a.item;
                v["length"] = lengthJson(a.length);
            } else if constexpr (std::is_same_v<A, S::AddDisplay>) {
                v["display"] = displayJson(a.display);
            } else if constexpr (std::is_same_v<A, S::RemoveDisplay> || std::is_same_v<A, S::SetMainDisplay>) {
                v["id"] = a.id;
            } else if constexpr (std::is_same_v<A, S::SetDisplayFrame>) {
                v["id"] = a.id;
                v["frame"] = rectJson(a.frame);
            } else if constexpr (std::is_same_v<A, S::SetAutoHide>) {
                v["on"] = a.on;
            } else if constexpr (std::is_same_v<A, S::SetTrusted>) {
                v["trusted"] = a.trusted;
            } else if constexpr (std::is_same_v<A, S::SetCaptureAllowed>) {
                v["allowed"] = a.allowed;
            }
        },
        s.action);
    return v;
}

}  // namespace

Scenario ScenarioFile::fromJson(const Value& value) {
    Reader r(value);
    onlyKeys(r, {"displays", "mainDisplay", "menuBar", "thisProcess", "applications", "faults", "script", "duration"});
    Scenario s;
    s.displays = list<DisplaySpec>(r.field("displays"), display);
    if (s.displays.empty()) r.field("displays").fail("expected at least one display");
    readOptional(r, "mainDisplay", s.mainDisplay,
                 [](const Reader& id) { return std::optional<platform::DisplayId>(displayId(id)); });
    readOptional(r, "menuBar", s.menuBar, menuBar);
    readOptional(r, "thisProcess", s.thisProcess, thisProcess);
    readOptional(r, "applications", s.applications, [](const Reader& l) { return list<ApplicationSpec>(l, application); });
    readOptional(r, "faults", s.faults, faults);
    readOptional(r, "script", s.script, [](const Reader& l) { return list<ScriptStep>(l, step); });
    readOptional(r, "duration", s.duration, nonNegative);
    checkScriptNamesApplications(r, s);
    return s;
}

Value ScenarioFile::toJson(const Scenario& s) {
    Value v = Value::object();
    Value displays = Value::array();
    for (const auto& d : s.displays) displays.push_back(displayJson(d));
    v["displays"] = displays;
    if (s.mainDisplay) v["mainDisplay"] = *s.mainDisplay;
    if (auto m = menuBarJson(s.menuBar); !m.empty()) v["menuBar"] = m;
    if (auto t = thisProcessJson(s.thisProcess); !t.empty()) v["thisProcess"] = t;
    Value apps = Value::array();
    for (const auto& a : s.applications) apps.push_back(applicationJson(a));
    v["applications"] = apps;
    if (auto f = faultsJson(s.faults); !f.empty()) v["faults"] = f;
    if (!s.script.empty()) {
        Value script = Value::array();
        for (const auto& step : s.script) script.push_back(stepJson(step));
        v["script"] = script;
    }
    v["duration"] = s.duration;
    return v;
}

Scenario ScenarioFile::parse(std::string_view text) {
    try {
        return fromJson(rt::json::parse(text));
    } catch (const rt::json::DecodeError& e) {
        throw ScenarioError(e.what());
    }
}

std::string ScenarioFile::write(const Scenario& scenario) { return rt::json::write(toJson(scenario), rt::json::Style::pretty); }

Scenario ScenarioFile::load(const std::filesystem::path& path) {
    auto text = rt::files::read(path);
    if (!text) throw ScenarioError(path.string() + ": the file cannot be read");
    try {
        return parse(*text);
    } catch (const ScenarioError& e) {
        throw ScenarioError(path.string() + ": " + e.what());
    }
}

}  // namespace sim
