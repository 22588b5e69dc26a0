#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "EngineOnSim.hpp"
#include "Runtime/Spawn.hpp"

namespace zorvel::classic {
namespace {

using testing::EngineOnSim;

constexpr int seedsPerShard = 50;

// One randomized Mac: a scrambled bar, a run asked for, and while it runs applications launch and quit, items
// refuse drags, the display changes and the person types. Returns the first broken invariant, if any.
std::string soak(unsigned seed) {
    std::mt19937 random(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    const std::size_t count = 4 + pick(4);
    std::vector<std::string> bundles;
    for (std::size_t i = 0; i < count; ++i) bundles.push_back("com.soak" + std::to_string(i));
    std::vector<std::string> lanes[3];
    auto shuffled = bundles;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const auto& bundle : shuffled) lanes[pick(3)].push_back(bundle);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    const std::size_t shown = 1 + pick(count - 1);

    EngineOnSim mac(shuffled, shown, pick(count - shown + 1));
    mac.start(EngineOnSim::layout(lanes[0], lanes[1], lanes[2]));
    auto run = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));

    auto at = [&](double seconds, std::function<void(sim::World&)> what) {
        mac.loop.schedule(rt::seconds(seconds), [weak = mac.world->weak(), what] {
            if (auto world = weak.lock()) what(*world);
        });
    };
    const auto refused = bundles[pick(count)];
    if (chance(0.5))
        mac.setPolicy(refused,
                      chance(0.5) ? sim::DragPolicy::Kind::neverMovable : sim::DragPolicy::Kind::snapsBack);
    if (chance(0.5))
        at(0.5 + pick(30) / 10.0,
           [](sim::World& w) { w.applications().add(EngineOnSim::application("com.soak.new")); });
    const auto quitting = bundles[pick(count)];
    if (chance(0.4))
        at(0.5 + pick(30) / 10.0, [quitting](sim::World& w) { w.applications().quit(quitting); });
    if (chance(0.4)) {
        at(0.5 + pick(30) / 10.0,
           [](sim::World& w) { w.displays().setFrame(1, platform::Rect::make(0, 0, 1728, 1117)); });
    }
    if (chance(0.4)) {
        const double start = pick(30) / 10.0;
        for (double t = 0; t < 1.0 + pick(20); t += 0.4)
            at(start + t, [](sim::World& w) { w.person().pressKey(0); });
    }

    mac.loop.runUntil([&] { return run.isFinished(); }, rt::seconds(300));
    if (!run.isFinished()) return "the run never finished";
    // Drift runs and recovery that the run set off get their time too.
    mac.loop.advance(rt::seconds(90));
    mac.loop.runUntil([&] { return !mac.engine->reconcileInFlight(); }, rt::seconds(300));

    if (mac.engine->reconcileInFlight()) return "a run is left in flight";
    const auto& input = mac.world->input();
    if (!input.associated() || input.hideCount() != 0) return "the cursor was not given back";
    if (input.unbalancedShows() != 0) return "the cursor was shown more often than hidden";
    if (input.commandKeyDown()) return "the Command key is still down";
    if (!mac.engine->separatorController()->iconIsOnScreen()) return "the icon is off screen";
    for (const auto& bundle : bundles) {
        if (!mac.engine->storedLayout().section(EngineOnSim::idOf(bundle))) {
            bool wasLaidOut = false;
            for (const auto& lane : lanes)
                wasLaidOut |= std::find(lane.begin(), lane.end(), bundle) != lane.end();
            if (wasLaidOut) return bundle + " left the stored layout";
        }
    }
    return "";
}

class ReconcileSoak : public ::testing::TestWithParam<int> {};

TEST_P(ReconcileSoak, InvariantsHoldAfterEveryScenario) {
    if (const char* only = std::getenv("ZORVEL_SOAK_SEED")) {
        if (GetParam() != 0) GTEST_SKIP();
        const auto seed = static_cast<unsigned>(std::strtoul(only, nullptr, 10));
        EXPECT_EQ(soak(seed), "") << "seed " << seed;
        return;
    }
    for (int i = 0; i < seedsPerShard; ++i) {
        const auto seed = static_cast<unsigned>(GetParam() * seedsPerShard + i);
        const auto broken = soak(seed);
        EXPECT_EQ(broken, "") << "seed " << seed << " (replay with ZORVEL_SOAK_SEED=" << seed << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReconcileSoak, ::testing::Range(0, 4));

}  // namespace
}  // namespace zorvel::classic
