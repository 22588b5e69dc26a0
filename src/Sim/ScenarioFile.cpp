#include "Sim/ScenarioFile.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Runtime/Files.hpp"
#include "Sim/ScenarioJson.hpp"

namespace sim {

using namespace scenariojson;

namespace {

std::uint32_t color(const Reader& r) {
    auto s = r.asString();
    if (s == "none") return 0;
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) r.fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or \"none\" but found \"" + s + "\"");
    auto value = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? (value << 8) | 0xFF : value;
}

constexpr std::array<std::string_view, 3> policyNames{"regular", "accessory", "prohibited"};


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

std::map<std::string, std::string> stringMap(const Reader& r) {
    r.requireObject();
    std::map<std::string, std::string> result;
    for (const auto& [key, value] : r.value().items()) result[key] = r.string(key);
    return result;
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
    readOptional(r, "minimumHold", s.policy.minimumHold, [](const Reader& h) { return rt::seconds(secondsOf(h)); });
    readOptional(r, "glyphColor", s.glyphColor, color);
    readOptional(r, "captureWindowMissing", s.captureWindowMissing, boolean);
    readOptional(r, "captureFails", s.captureFails, boolean);
    return s;
}

ApplicationSpec application(const Reader& r) {
    onlyKeys(r, {"bundleIdentifier", "name", "installed", "running", "frontmost", "system", "activationPolicy",
                 "menuWidths", "menuTitles", "items", "iconColor", "hung", "accessibilityDelay"});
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
    readOptional(r, "menuTitles", a.menuTitles, [](const Reader& l) { return list<std::string>(l, text); });
    readOptional(r, "items", a.items, [](const Reader& l) { return list<StatusItemSpec>(l, item); });
    readOptional(r, "iconColor", a.iconColor, color);
    readOptional(r, "hung", a.hung, boolean);
    readOptional(r, "accessibilityDelay", a.accessibilityDelay, secondsOf);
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
        return rt::seconds(secondsOf(d));
    });
    readOptional(r, "minimumDragTravel", m.minimumDragTravel, nonNegative);
    readOptional(r, "autoHideRevealDelay", m.autoHideRevealDelay,
                 [](const Reader& d) { return rt::seconds(secondsOf(d)); });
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
                 "captureLatency", "eventsUnavailable", "cursorLocationUnreadable", "screenChangeBurst", "agent"});
    Faults f;
    readOptional(r, "accessibilityUntrusted", f.accessibilityUntrusted, boolean);
    readOptional(r, "accessibilityGrantedOnPrompt", f.accessibilityGrantedOnPrompt, boolean);
    readOptional(r, "captureDenied", f.captureDenied, boolean);
    readOptional(r, "captureGrantedOnRequest", f.captureGrantedOnRequest, boolean);
    readOptional(r, "activationRefused", f.activationRefused, boolean);
    readOptional(r, "shareableContentFails", f.shareableContentFails, boolean);
    readOptional(r, "displayCaptureFails", f.displayCaptureFails, boolean);
    readOptional(r, "captureLatency", f.captureLatency, [](const Reader& d) { return rt::seconds(secondsOf(d)); });
    readOptional(r, "eventsUnavailable", f.eventsUnavailable, boolean);
    readOptional(r, "cursorLocationUnreadable", f.cursorLocationUnreadable, boolean);
    readOptional(r, "screenChangeBurst", f.screenChangeBurst, [](const Reader& n) {
        auto count = n.asInt();
        if (count < 1 || count > 100) n.fail("expected a count from 1 to 100");
        return static_cast<int>(count);
    });
    readOptional(r, "agent", f.agent, agentFaults);
    return f;
}

// ---- writing helpers ----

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
    if (!a.menuTitles.empty()) v["menuTitles"] = a.menuTitles;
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
    if (auto agent = agentFaultsJson(f.agent); !agent.empty()) v["agent"] = agent;
    return v;
}

}  // namespace

Scenario ScenarioFile::fromJson(const Value& value) {
    Reader r(value);
    std::vector<std::string_view> keys{"displays", "mainDisplay", "menuBar", "thisProcess", "applications",
                                       "faults",   "script",      "duration"};
    keys.insert(keys.end(), macStateKeys.begin(), macStateKeys.end());
    onlyKeys(r, keys);
    Scenario s;
    s.displays = list<DisplaySpec>(r.field("displays"), display);
    if (s.displays.empty()) r.field("displays").fail("expected at least one display");
    readOptional(r, "mainDisplay", s.mainDisplay, [&](const Reader& id) {
        const auto main = displayId(id);
        if (std::ranges::none_of(s.displays, [&](const DisplaySpec& d) { return d.id == main; }))
            id.fail("no display " + std::to_string(main) + " in this scenario");
        return std::optional(main);
    });
    readOptional(r, "menuBar", s.menuBar, menuBar);
    readOptional(r, "thisProcess", s.thisProcess, thisProcess);
    readOptional(r, "applications", s.applications, [](const Reader& l) { return list<ApplicationSpec>(l, application); });
    readOptional(r, "faults", s.faults, faults);
    readMacState(r, s);
    readOptional(r, "script", s.script, [&](const Reader& l) { return script(l, s); });
    readOptional(r, "duration", s.duration, secondsOf);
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
    writeMacState(s, v);
    if (!s.script.empty()) v["script"] = scriptJson(s.script);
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
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw ScenarioError(path.string() + ": a folder, not a scenario file");
    }
    const auto tooLarge = [&](const std::string& size) {
        return ScenarioError(path.string() + ": " + size + "a scenario file has at most " +
                             std::to_string(maxFileBytes) + " bytes");
    };
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > maxFileBytes) throw tooLarge(std::to_string(size) + " bytes; ");
    // The size a special file reports (none, or 0 for /dev/zero) says nothing of how much it gives.
    auto text = rt::files::readAtMost(path, maxFileBytes);
    if (!text) throw ScenarioError(path.string() + ": the file cannot be read");
    if (text->size() > maxFileBytes) throw tooLarge("");
    try {
        return parse(*text);
    } catch (const ScenarioError& e) {
        throw ScenarioError(path.string() + ": " + e.what());
    }
}

}  // namespace sim
