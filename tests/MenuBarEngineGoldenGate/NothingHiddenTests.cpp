#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

using zorvel::HidingBlockedReason;

const Lanes nothingHiddenLanes{{"com.a"}, {"com.h1", "com.h2"}, {"com.s1", "com.s2"}};

// The laptop's bar keeps drawing one hidden item left of where the tuck should stop it, however the chain is
// lengthened; the tuck check has run its course by the time the polls look at the bar.
struct NothingHidden : ::testing::Test {
    GoldenGateOnSim mac{nothingHiddenLanes};
    void SetUp() override {
        mac.start(mac.wanted());
        sim::AgentFaults faults;
        faults.leakedCells = {{1, 1}};
        mac.world->setAgentFaults(faults);
        mac.run(mac.engine->setHiddenRevealed(false, false));
    }
    // What the passes did about it, in order.
    std::vector<std::string> ladder() const {
        std::vector<std::string> out;
        for (const auto& line : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl")) {
            const std::string kind = line.value("kind", "");
            if (kind == "nothing-hidden") out.push_back(line["action"]);
            if (kind == "retuck-given-up") out.push_back(kind);
        }
        return out;
    }
};

TEST_F(NothingHidden, CalmPassesReTuckWithAReflowAndGiveUpOnceAfterFruitlessReTucks) {
    mac.loop.advance(rt::seconds(300));
    const auto steps = ladder();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(std::ranges::count(steps, "retuck-given-up"), 1);
    EXPECT_EQ(steps.back(), "retuck-given-up") << "nothing more once given up";
    // Nothing had been hidden for more than 30 s by the first calm pass: each re-tuck forces a reflow.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], "retuck, forcing a reflow") << i;
    EXPECT_EQ(mac.engine->hidingBlocked(), HidingBlockedReason::displayNotHiding());

    mac.loop.advance(rt::seconds(300));
    EXPECT_EQ(ladder(), steps);
}

}  // namespace
}  // namespace goldengatetest
