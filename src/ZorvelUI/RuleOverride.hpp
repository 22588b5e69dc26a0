#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarEngine.hpp"
#include "Platform/SystemLog.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"

namespace zorvel {

// What the rules that hold lay over the bar: a temporary layout, built from a named profile's layout (or the
// person's) with the rules' moves on top, and a held reveal or tuck. The person's layout is never written
// here; it goes back to the engine when no rule asks for a layout any more. Main thread.
class RuleOverride : public std::enable_shared_from_this<RuleOverride> {
public:
    // What the holding rules ask of the bar, combined in rule order.
    struct Wants {
        // The last profile rule wins.
        std::optional<rt::Uuid> profile;
        std::vector<std::pair<MenuBarItemID, Section>> moves;
        // A reveal wins over any number of tucks; none when no rule asks either.
        std::optional<bool> reveal;

        static Wants of(const std::vector<TriggerRule>& activeOverrides);
        bool asksForLayout() const { return profile || !moves.empty(); }
    };

    struct Services {
        rt::MainLoop& loop;
        std::shared_ptr<platform::SystemLog> systemLog;
        std::shared_ptr<MenuBarEngine> engine;
        // The person's layout as it is now.
        std::function<SectionLayout()> personLayout;
        // The layout of the profile with that id, when there is one.
        std::function<std::optional<SectionLayout>(const rt::Uuid&)> profileLayout;
    };

    static std::shared_ptr<RuleOverride> make(Services services);

    // True while a rule's layout is on the bar or the person's is being put back: the engine's layout reports
    // are then not the person's layout.
    bool isActive() const { return active_; }
    // A rule's layout is on the bar (not being lifted).
    bool holdsLayout() const { return applied_.has_value(); }

    // Lays the layout and the reveal the holding rules ask for; the same result as before sends nothing.
    void lay(Wants wants);
    // The person's layout changed under a rule's layout: the override is built anew on it.
    void personLayoutChanged();
    // On every tick of the rule monitors: a held reveal that was undone (the person tucked the lane away) is
    // revealed again once it has stayed undone for the larger of 10 s and the automatic re-hide delay.
    void reassertHold(double autoRehideSeconds);

private:
    explicit RuleOverride(Services services) : services_(std::move(services)) {}

    void layLayout();
    void layReveal();
    void run(rt::Task<void> work, std::source_location where = std::source_location::current());
    static rt::Task<void> restorePersonLayout(std::shared_ptr<RuleOverride> self);

    Services services_;
    Wants wants_;
    bool active_ = false;
    // The rule layout last handed to the engine; none when no rule lays one.
    std::optional<SectionLayout> applied_;
    // The held reveal state last handed to the engine: true reveal, false tuck, none no rule.
    std::optional<bool> appliedReveal_;
    // When a held reveal was first seen undone.
    std::optional<rt::MonoTime> holdLapsedAt_;
};

}  // namespace zorvel
