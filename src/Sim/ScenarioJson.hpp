#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Json.hpp"
#include "Sim/Scenario.hpp"
#include "Sim/ScenarioFile.hpp"

// What the parts of the scenario reader and writer share: ScenarioFile.cpp (the top level, applications, the
// bar's settings, this process, faults), ScenarioValues.cpp (values several sections hold), ScenarioScript.cpp
// (the script) and ScenarioMacState.cpp (the rest of the Mac and the app's stored state). A new section gets
// its reader and its writer side by side in one of them.
namespace sim::scenariojson {

using rt::json::Reader;
using rt::json::Value;

inline constexpr double maxSeconds = ScenarioFile::maxSeconds;
inline constexpr double maxPoints = ScenarioFile::maxPoints;
// DragPolicy::Kind by name.
inline constexpr std::array<std::string_view, 4> dragNames{"normal", "neverMovable", "slowGesture", "snapsBack"};

// "a", "b", "c": the names an error message offers instead.
inline std::string quotedList(const auto& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

inline void onlyKeys(const Reader& r, std::span<const std::string_view> allowed) {
    r.requireObject();
    for (const auto& [key, value] : r.value().items()) {
        if (std::ranges::find(allowed, key) != allowed.end()) continue;
        r.fail("unknown key \"" + key + "\" (expected one of " + quotedList(allowed) + ")");
    }
}
inline void onlyKeys(const Reader& r, std::initializer_list<std::string_view> allowed) {
    onlyKeys(r, std::span(allowed.begin(), allowed.end()));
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

template <typename T, typename F>
std::vector<T> list(const Reader& r, F&& read) {
    std::vector<T> result;
    for (std::size_t i = 0; i < r.size(); ++i) result.push_back(read(r.element(i)));
    return result;
}

inline bool boolean(const Reader& r) { return r.asBool(); }
inline std::string text(const Reader& r) { return r.asString(); }
inline std::optional<std::string> optionalText(const Reader& r) { return r.asString(); }

// A number of points from -maxPoints to maxPoints: a coordinate or an offset.
double points(const Reader& r);
// A number of points from 0 to maxPoints: a length, a width or a spacing.
double nonNegative(const Reader& r);
// A number of seconds from 0 to maxSeconds.
double secondsOf(const Reader& r);

template <typename T>
void put(Value& object, const char* key, const T& value, const T& fallback) {
    if (!(value == fallback)) object[key] = value;
}
inline void putText(Value& object, const char* key, const std::optional<std::string>& value) {
    if (value) object[key] = *value;
}

// Values that more than one part reads or writes (ScenarioValues.cpp).
platform::Point point(const Reader& r);
Value pointJson(platform::Point p);
platform::Rect rect(const Reader& r);
Value rectJson(const platform::Rect& r);
platform::EventFlags flags(const Reader& r);
Value flagsJson(platform::EventFlags f);
// A length in points, "square" or "variable".
double length(const Reader& r);
Value lengthJson(double length);
platform::DisplayId displayId(const Reader& r);
DisplaySpec display(const Reader& r);
Value displayJson(const DisplaySpec& d);
// The menu-bar agent's faults: under "faults", and the script's "setAgentFaults".
AgentFaults agentFaults(const Reader& r);
Value agentFaultsJson(const AgentFaults& f);

// The script; a step may only name applications of the scenario, only items they have, and only displays the
// scenario or the script brings.
std::vector<ScriptStep> script(const Reader& r, const Scenario& scenario);
Value scriptJson(const std::vector<ScriptStep>& script);

// Power, Wi-Fi, Focus, iCloud and the stored state, read into and written from the scenario.
void readMacState(const Reader& r, Scenario& s);
void writeMacState(const Scenario& s, Value& v);
// The top-level keys readMacState reads.
inline constexpr std::array<std::string_view, 5> macStateKeys{"power", "wifi", "focus", "iCloud", "zorvel"};

}  // namespace sim::scenariojson
