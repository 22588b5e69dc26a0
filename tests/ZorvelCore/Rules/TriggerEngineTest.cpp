#include <gtest/gtest.h>

#include "ZorvelCore/Rules/TriggerEngine.hpp"

namespace zorvel {
namespace {

using A = TriggerAction;
using C = TriggerCondition;

rt::Uuid id(int n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = static_cast<std::uint8_t>(n);
    return rt::Uuid(bytes);
}

rt::MonoTime at(double seconds) { return rt::MonoTime{} + std::chrono::hours(24) + rt::seconds(seconds); }

TriggerContext onBattery(bool on) {
    TriggerContext context;
    context.isOnBattery = on;
    return context;
}

TriggerRule rule(int n, A action, C condition = C::onBattery(), bool enabled = true) {
    return TriggerRule{id(n), "Rule " + std::to_string(n), enabled, std::move(condition), std::move(action)};
}

// Steps a rule list through the runtime like the app's runner does.
struct Runner {
    TriggerRuntime runtime;
    TriggerStep step(const std::vector<TriggerRule>& rules, const TriggerContext& context, double seconds) {
        TriggerStep result = TriggerEngine::step(rules, context, at(seconds), runtime);
        runtime = result.runtime;
        return result;
    }
};

TEST(TriggerEngine, EmptyRuleListClearsEverything) {
    TriggerRuntime runtime;
    runtime.lastSatisfied[id(1)] = true;
    runtime.flips[id(1)] = {at(0)};
    runtime.suspendedUntil[id(1)] = at(60);
    EXPECT_EQ(TriggerEngine::step({}, TriggerContext{}, at(1), runtime), TriggerStep{});
}

TEST(TriggerEngine, HeldActionsStayWhileOneShotsFireOnTheRisingEdge) {
    Runner runner;
    std::vector<TriggerRule> rules = {rule(1, A::notify("Unplugged")), rule(2, A::revealHidden()),
                                      rule(3, A::hideHidden())};

    TriggerStep first = runner.step(rules, onBattery(true), 0);
    EXPECT_EQ(first.oneShots, std::vector{A::notify("Unplugged")});
    EXPECT_EQ(first.fired, std::vector{id(1)});
    EXPECT_EQ(first.holding, (std::set{id(1), id(2), id(3)}));
    ASSERT_EQ(first.activeOverrides.size(), 2u);
    EXPECT_EQ(first.activeOverrides[0].id, id(2));
    EXPECT_EQ(first.activeOverrides[1].id, id(3));

    TriggerStep second = runner.step(rules, onBattery(true), 1);
    EXPECT_TRUE(second.oneShots.empty());
    EXPECT_TRUE(second.fired.empty());
    EXPECT_EQ(second.holding, (std::set{id(1), id(2), id(3)}));
    EXPECT_EQ(second.activeOverrides.size(), 2u);

    TriggerStep released = runner.step(rules, onBattery(false), 2);
    EXPECT_TRUE(released.holding.empty());
    EXPECT_TRUE(released.activeOverrides.empty());

    EXPECT_EQ(runner.step(rules, onBattery(true), 3).fired, std::vector{id(1)});
}

TEST(TriggerEngine, DisabledRulesNeverHoldAndDisablingIsAFlip) {
    Runner runner;
    runner.step({rule(1, A::notify("x"))}, onBattery(true), 0);
    TriggerStep disabled = runner.step({rule(1, A::notify("x"), C::onBattery(), false)}, onBattery(true), 1);
    EXPECT_TRUE(disabled.holding.empty());
    EXPECT_EQ(disabled.runtime.flips.at(id(1)).size(), 2u);
    EXPECT_FALSE(disabled.runtime.lastSatisfied.at(id(1)));
    // Enabling again while the condition holds fires once more.
    EXPECT_EQ(runner.step({rule(1, A::notify("x"))}, onBattery(true), 2).fired, std::vector{id(1)});
}

TEST(TriggerEngine, DeletedRulesLoseTheirMemoryDisabledOnesKeepIt) {
    Runner runner;
    runner.step({rule(1, A::revealHidden()), rule(2, A::revealHidden())}, onBattery(true), 0);
    TriggerStep next = runner.step({rule(2, A::revealHidden(), C::onBattery(), false)}, onBattery(true), 1);
    EXPECT_FALSE(next.runtime.lastSatisfied.contains(id(1)));
    EXPECT_FALSE(next.runtime.flips.contains(id(1)));
    EXPECT_TRUE(next.runtime.lastSatisfied.contains(id(2)));
    EXPECT_TRUE(next.runtime.flips.contains(id(2)));
}

TEST(TriggerEngine, FlappingRuleIsPausedForTheCooldown) {
    Runner runner;
    std::vector<TriggerRule> rules = {rule(1, A::revealHidden())};
    // Six flips (0 s to 25 s) are allowed.
    for (int i = 0; i < 6; ++i) {
        TriggerStep s = runner.step(rules, onBattery(i % 2 == 0), i * 5);
        EXPECT_TRUE(s.suspended.empty()) << i;
    }
    TriggerStep seventh = runner.step(rules, onBattery(true), 30);
    EXPECT_EQ(seventh.newlySuspended, std::vector{id(1)});
    EXPECT_EQ(seventh.suspended, std::set{id(1)});
    EXPECT_TRUE(seventh.holding.empty());
    EXPECT_TRUE(seventh.activeOverrides.empty());
    EXPECT_EQ(seventh.runtime.suspendedUntil.at(id(1)), at(90));

    // Flips during the pause are recorded but never extend it.
    TriggerStep during = runner.step(rules, onBattery(false), 40);
    EXPECT_TRUE(during.newlySuspended.empty());
    EXPECT_EQ(during.suspended, std::set{id(1)});
    EXPECT_EQ(during.runtime.suspendedUntil.at(id(1)), at(90));
    runner.step(rules, onBattery(true), 89);

    TriggerStep ended = runner.step(rules, onBattery(true), 90);
    EXPECT_TRUE(ended.suspended.empty());
    EXPECT_EQ(ended.holding, std::set{id(1)});
    EXPECT_EQ(ended.runtime.suspendedUntil.at(id(1)), at(90));  // kept after the pause
}

TEST(TriggerEngine, AFlipExactlyOneWindowOldNoLongerCounts) {
    TriggerRuntime runtime;
    runtime.lastSatisfied[id(1)] = false;
    runtime.flips[id(1)] = {at(0), at(1), at(2), at(3), at(4), at(5)};
    // At 60 s the flip at 0 s has dropped out: six flips, the new one included, do not pause.
    TriggerStep s = TriggerEngine::step({rule(1, A::revealHidden())}, onBattery(true), at(60), runtime);
    EXPECT_TRUE(s.newlySuspended.empty());
    EXPECT_EQ(s.runtime.flips.at(id(1)), (std::vector{at(1), at(2), at(3), at(4), at(5), at(60)}));
    // At 59.5 s it still counts, and the rule is paused.
    s = TriggerEngine::step({rule(1, A::revealHidden())}, onBattery(true), at(59.5), runtime);
    EXPECT_EQ(s.newlySuspended, std::vector{id(1)});
}

TEST(TriggerEngine, OneShotBecomingTrueDuringAPauseDoesNotFireAfterIt) {
    TriggerRuntime runtime;
    runtime.lastSatisfied[id(1)] = false;
    runtime.suspendedUntil[id(1)] = at(60);
    std::vector<TriggerRule> rules = {rule(1, A::notify("x"))};
    TriggerStep paused = TriggerEngine::step(rules, onBattery(true), at(10), runtime);
    EXPECT_EQ(paused.suspended, std::set{id(1)});
    EXPECT_TRUE(paused.fired.empty());
    EXPECT_TRUE(paused.holding.empty());
    TriggerStep after = TriggerEngine::step(rules, onBattery(true), at(60), paused.runtime);
    EXPECT_EQ(after.holding, std::set{id(1)});
    EXPECT_TRUE(after.fired.empty());
}

}  // namespace
}  // namespace zorvel
