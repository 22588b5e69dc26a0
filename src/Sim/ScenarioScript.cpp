#include <set>
#include <variant>

#include "Sim/ScenarioJson.hpp"

// The script of a scenario: one table of action names, and each action's reader and writer.
namespace sim::scenariojson {

namespace {

constexpr std::array<std::string_view, 2> buttonNames{"left", "right"};
constexpr std::array<std::string_view, 2> momentNames{"dragStarts", "scanBegins"};

using S = ScriptStep;

constexpr std::array<std::string_view, 19> actionNames{
    "moveMouse", "click",         "commandDrag",   "keyPress",        "scroll",         "launch",
    "quit",      "activate",      "setHung",       "setItemLength",   "addDisplay",     "removeDisplay",
    "setDisplayFrame", "setMainDisplay", "setAutoHide", "setTrusted", "setCaptureAllowed", "setAgentFaults",
    "restartMenuBarAgent"};
static_assert(actionNames.size() == std::variant_size_v<S::Action>);

S::Action action(const Reader& r, std::size_t kind) {
    auto keys = [&](std::initializer_list<std::string_view> extra) {
        std::vector<std::string_view> all{"at", "when", "action"};
        all.insert(all.end(), extra.begin(), extra.end());
        r.requireObject();
        for (const auto& [key, value] : r.value().items()) {
            if (std::ranges::find(all, key) == all.end()) {
                r.fail("unknown key \"" + key + "\" for the action \"" + std::string(actionNames[kind]) + "\"");
            }
        }
    };
    auto at = [&] { return platform::Point{points(r.field("x")), points(r.field("y"))}; };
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
            readOptional(r, "hold", drag.hold, secondsOf);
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
        case 16: keys({"allowed"}); return S::SetCaptureAllowed{r.boolean("allowed")};
        case 17: keys({"agent"}); return S::SetAgentFaults{agentFaults(r.field("agent"))};
        default: keys({}); return S::RestartMenuBarAgent{};
    }
}

ScriptStep step(const Reader& r) {
    r.requireObject();
    ScriptStep s;
    readOptional(r, "when", s.when, [](const Reader& w) { return std::optional(static_cast<Moment>(oneOf(w, momentNames))); });
    if (s.when) {
        readOptional(r, "at", s.at, secondsOf);
    } else {
        s.at = secondsOf(r.field("at"));
    }
    s.action = action(r, oneOf(r.field("action"), actionNames));
    return s;
}

void checkNamesApplications(const Reader& r, const std::vector<ScriptStep>& script,
                            const std::vector<ApplicationSpec>& applications) {
    for (std::size_t i = 0; i < script.size(); ++i) {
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
            script[i].action);
        if (!named) continue;
        auto step = r.element(i);
        auto app = std::ranges::find_if(applications, [&](const ApplicationSpec& a) { return a.key() == named->first; });
        if (app == applications.end()) {
            step.field("app").fail("no application \"" + named->first + "\" in this scenario");
        }
        if (named->second && *named->second >= app->items.size()) {
            step.field("item").fail("the application has " + std::to_string(app->items.size()) + " items");
        }
    }
}

// A display a step names is one of the scenario's or one that a step of the script adds.
void checkNamesDisplays(const Reader& r, const std::vector<ScriptStep>& script,
                        const std::vector<DisplaySpec>& displays) {
    std::set<platform::DisplayId> known;
    for (const auto& display : displays) known.insert(display.id);
    for (const auto& step : script)
        if (const auto* added = std::get_if<S::AddDisplay>(&step.action)) known.insert(added->display.id);
    for (std::size_t i = 0; i < script.size(); ++i) {
        const auto named = std::visit(
            [](const auto& a) -> std::optional<platform::DisplayId> {
                if constexpr (requires { a.id; }) return a.id;
                return std::nullopt;
            },
            script[i].action);
        if (named && !known.contains(*named))
            r.element(i).field("id").fail("no display " + std::to_string(*named) + " in this scenario");
    }
}

Value stepJson(const ScriptStep& s) {
    Value v{{"action", std::string(actionNames[s.action.index()])}};
    if (!s.when || s.at != 0) v["at"] = s.at;
    if (s.when) v["when"] = std::string(momentNames[static_cast<std::size_t>(*s.when)]);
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
            } else if constexpr (std::is_same_v<A, S::SetAgentFaults>) {
                v["agent"] = agentFaultsJson(a.faults);
            }
        },
        s.action);
    return v;
}

}  // namespace

std::vector<ScriptStep> script(const Reader& r, const Scenario& scenario) {
    auto steps = list<ScriptStep>(r, step);
    checkNamesApplications(r, steps, scenario.applications);
    checkNamesDisplays(r, steps, scenario.displays);
    return steps;
}

Value scriptJson(const std::vector<ScriptStep>& script) {
    Value steps = Value::array();
    for (const auto& step : script) steps.push_back(stepJson(step));
    return steps;
}

}  // namespace sim::scenariojson
