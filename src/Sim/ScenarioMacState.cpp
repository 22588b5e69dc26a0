#include "Sim/PermissionNames.hpp"
#include "Sim/ScenarioJson.hpp"

// The rest of the Mac (power, Wi-Fi, Focus, iCloud) and the app's stored state.
namespace sim::scenariojson {

namespace {

constexpr std::array<std::string_view, 2> powerSourceNames{"adapter", "battery"};
constexpr auto& locationAccessNames = permissionnames::location;
constexpr auto& focusAccessNames = permissionnames::focus;
// The app's stores that a scenario can fill, by key, with their file names in the data folder.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> storeFiles{{{"layout", "layout.json"},
                                                                                   {"settings", "settings.json"},
                                                                                   {"profiles", "profiles.json"},
                                                                                   {"triggers", "triggers.json"}}};

PowerSpec power(const Reader& r) {
    onlyKeys(r, {"battery", "charging", "source"});
    PowerSpec p;
    readOptional(r, "battery", p.batteryPercent, [](const Reader& b) {
        auto percent = b.asInt();
        if (percent < 0 || percent > 100) b.fail("expected a percentage from 0 to 100");
        return percent;
    });
    readOptional(r, "charging", p.charging, boolean);
    readOptional(r, "source", p.onBattery, [](const Reader& s) { return oneOf(s, powerSourceNames) == 1; });
    return p;
}

Value powerJson(const PowerSpec& p) {
    return {{"battery", p.batteryPercent},
            {"charging", p.charging},
            {"source", std::string(powerSourceNames[p.onBattery ? 1 : 0])}};
}

WiFiSpec wifi(const Reader& r) {
    onlyKeys(r, {"network", "knownNetworks", "locationAccess"});
    WiFiSpec w;
    readOptional(r, "network", w.network, optionalText);
    readOptional(r, "knownNetworks", w.knownNetworks, [](const Reader& l) { return list<std::string>(l, text); });
    readOptional(r, "locationAccess", w.locationAccess, [](const Reader& a) {
        return static_cast<platform::LocationAuthorizationStatus>(oneOf(a, locationAccessNames));
    });
    return w;
}

Value wifiJson(const WiFiSpec& w) {
    Value v{{"knownNetworks", w.knownNetworks},
            {"locationAccess", std::string(locationAccessNames[static_cast<std::size_t>(w.locationAccess)])}};
    putText(v, "network", w.network);
    return v;
}

FocusSpec focus(const Reader& r) {
    onlyKeys(r, {"on", "access"});
    FocusSpec f;
    readOptional(r, "on", f.on, boolean);
    readOptional(r, "access", f.access, [](const Reader& a) {
        return static_cast<platform::FocusAuthorizationStatus>(oneOf(a, focusAccessNames));
    });
    return f;
}

Value focusJson(const FocusSpec& f) {
    return {{"on", f.on}, {"access", std::string(focusAccessNames[static_cast<std::size_t>(f.access)])}};
}

// A value given as text is stored as it stands; any other JSON as its compact text.
ICloudSpec iCloud(const Reader& r) {
    onlyKeys(r, {"signedIn", "contents"});
    ICloudSpec c;
    readOptional(r, "signedIn", c.signedIn, boolean);
    if (auto contents = r.optionalField("contents")) {
        contents->requireObject();
        for (const auto& [key, value] : contents->value().items()) {
            c.contents[key] = value.is_string() ? value.get<std::string>() : rt::json::write(value);
        }
    }
    return c;
}

Value iCloudJson(const ICloudSpec& c) {
    Value contents = Value::object();
    for (const auto& [key, bytes] : c.contents) {
        // Written back as JSON only when that reads back as the same bytes.
        auto parsed = Value::parse(bytes, nullptr, false);
        contents[key] = parsed.is_structured() && rt::json::write(parsed) == bytes ? parsed : Value(bytes);
    }
    return {{"signedIn", c.signedIn}, {"contents", contents}};
}

StoredStateSpec stored(const Reader& r) {
    std::vector<std::string_view> keys{"rememberedPositions", "dragPolicies"};
    for (const auto& [key, file] : storeFiles) keys.push_back(key);
    onlyKeys(r, keys);
    StoredStateSpec state;
    for (const auto& [key, file] : storeFiles) {
        if (auto contents = r.optionalField(key)) state.files[std::string(file)] = contents->value();
    }
    if (auto positions = r.optionalField("rememberedPositions")) {
        positions->requireObject();
        for (const auto& [name, offset] : positions->value().items()) {
            state.rememberedPositions[name] = nonNegative(positions->field(name));
        }
    }
    // {"zorvel-icon-v2": {"policy": "slowGesture", "minimumHold": 0.2}}
    if (auto policies = r.optionalField("dragPolicies")) {
        policies->requireObject();
        for (const auto& [name, value] : policies->value().items()) {
            const auto entry = policies->field(name);
            onlyKeys(entry, {"policy", "minimumHold"});
            DragPolicy policy;
            readOptional(entry, "policy", policy.kind,
                         [](const Reader& p) { return static_cast<DragPolicy::Kind>(oneOf(p, dragNames)); });
            readOptional(entry, "minimumHold", policy.minimumHold,
                         [](const Reader& h) { return rt::seconds(secondsOf(h)); });
            state.dragPolicies[name] = policy;
        }
    }
    return state;
}

Value storedJson(const StoredStateSpec& state) {
    Value v = Value::object();
    for (const auto& [key, file] : storeFiles) {
        if (auto found = state.files.find(std::string(file)); found != state.files.end()) {
            v[std::string(key)] = found->second;
        }
    }
    if (!state.rememberedPositions.empty()) v["rememberedPositions"] = state.rememberedPositions;
    for (const auto& [name, policy] : state.dragPolicies) {
        Value entry{{"policy", std::string(dragNames[static_cast<std::size_t>(policy.kind)])}};
        if (policy.minimumHold != DragPolicy{}.minimumHold) entry["minimumHold"] = rt::toSeconds(policy.minimumHold);
        v["dragPolicies"][name] = entry;
    }
    return v;
}

}  // namespace

void readMacState(const Reader& r, Scenario& s) {
    readOptional(r, "power", s.power, [](const Reader& p) { return std::optional(power(p)); });
    readOptional(r, "wifi", s.wifi, [](const Reader& w) { return std::optional(wifi(w)); });
    readOptional(r, "focus", s.focus, [](const Reader& f) { return std::optional(focus(f)); });
    readOptional(r, "iCloud", s.iCloud, [](const Reader& c) { return std::optional(iCloud(c)); });
    readOptional(r, "zorvel", s.stored, stored);
}

void writeMacState(const Scenario& s, Value& v) {
    if (s.power) v["power"] = powerJson(*s.power);
    if (s.wifi) v["wifi"] = wifiJson(*s.wifi);
    if (s.focus) v["focus"] = focusJson(*s.focus);
    if (s.iCloud) v["iCloud"] = iCloudJson(*s.iCloud);
    if (auto state = storedJson(s.stored); !state.empty()) v["zorvel"] = state;
}

}  // namespace sim::scenariojson
