#include <gtest/gtest.h>

#include "SimulatedRuleServices.hpp"
#include "ZorvelUI/Rules/LogoutPrompt.hpp"

namespace zorvel {
namespace {

using Answer = sim::AppleEvents::LogoutAnswer;

TEST(LogoutPrompt, TrueOnlyWhenTheRequestReachedTheLoginWindow) {
    struct Row {
        const char* name;
        bool canBeMade;
        Answer answer;
        bool expected;
    };
    const Row rows[] = {
        {"person logs out", true, Answer::confirms, true},
        {"person cancels", true, Answer::cancels, true},
        {"macOS refuses", true, Answer::refusedByMacOS, false},
        {"error without a number", true, Answer::failsWithoutNumber, false},
        {"script cannot be made", false, Answer::confirms, false},
    };
    for (const auto& row : rows) {
        testing::SimulatedRuleServices mac;
        mac.appleEvents->setScriptsCanBeMade(row.canBeMade);
        mac.appleEvents->setLogoutAnswer(row.answer);
        EXPECT_EQ(mac.loop.run(LogoutPrompt::requestLogout(mac.appleEvents)), row.expected) << row.name;
    }
}

TEST(LogoutPrompt, TheMainLoopRunsWhileThePersonDecides) {
    testing::SimulatedRuleServices mac;
    mac.appleEvents->setLogoutAnswer(Answer::confirms, rt::seconds(30));
    auto request = rt::spawn(mac.loop, LogoutPrompt::requestLogout(mac.appleEvents));
    bool otherWorkRan = false;
    mac.loop.schedule(rt::seconds(1), [&] { otherWorkRan = true; });

    mac.loop.advance(rt::seconds(29));
    EXPECT_TRUE(otherWorkRan);
    EXPECT_FALSE(request.isFinished());
    mac.loop.advance(rt::seconds(1));
    ASSERT_TRUE(request.isFinished());
    EXPECT_TRUE(request.get());
    EXPECT_TRUE(mac.appleEvents->loggedOut());
    EXPECT_EQ(mac.appleEvents->scriptsRun(),
              std::vector<std::string>{"tell application \"loginwindow\" to \u00ABevent aevtlogo\u00BB"});
}

}  // namespace
}  // namespace zorvel
