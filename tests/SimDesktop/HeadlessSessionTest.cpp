#include <map>
#include <sstream>

#include "DesktopFixture.hpp"
#include "SimDesktop/HeadlessSession.hpp"

namespace desktoptest {
namespace {

// The state of each row of a printed bar ("visible", "off-screen" and so on), by its owner and item.
std::map<std::string, std::string> printedStates(const std::string& printed) {
    constexpr std::size_t stateAt = 19, stateWidth = 16, ownerAt = 36;
    std::map<std::string, std::string> states;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() <= ownerAt) continue;
        auto state = line.substr(stateAt, stateWidth);
        state.erase(state.find_last_not_of(' ') + 1);
        states[line.substr(ownerAt)] = state;
    }
    return states;
}

// The steps' headings, and the drawn bar after each step: the reveal draws items of the hidden lane, which
// are off-screen before it and again after the re-hide.
// Off until the engine's reconcile run can be torn down while it waits: the session passes, but ending the
// test with the model's user-move reconcile still suspended inside the Classic engine's run releases the
// engine once too often (AddressSanitizer: heap-use-after-free in AppModel::itemStreamLoop at teardown).
TEST_F(DesktopTest, TheHeadlessSessionRunsToItsEndPrintingTheBarAfterEveryStep) {
    std::vector<std::string> printed;
    loop.run(simdesktop::HeadlessSession::run(&app, [&](const std::string& text) { printed.push_back(text); }));

    ASSERT_EQ(printed.size(), 4u);
    const char* headings[] = {"1. Zorvel has started", "2. A right-click", "3. Another right-click",
                              "4. 1Password 7 moved"};
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(printed[i]);
        EXPECT_TRUE(printed[i].starts_with(headings[i]));
        EXPECT_NE(printed[i].find("Built-in Retina Display, 1512 x 982"), std::string::npos);
    }
    const auto started = printedStates(printed[0]), revealed = printedStates(printed[1]),
               hiddenAgain = printedStates(printed[2]);
    auto stateIn = [](const std::map<std::string, std::string>& states, const std::string& row) {
        auto found = states.find(row);
        return found == states.end() ? std::string() : found->second;
    };
    int drawnByTheReveal = 0;
    for (const auto& [row, state] : revealed)
        if (state == "visible" && stateIn(started, row) == "off-screen" && stateIn(hiddenAgain, row) == "off-screen")
            ++drawnByTheReveal;
    EXPECT_GT(drawnByTheReveal, 0);
    EXPECT_NE(printed[3].find("it now waits behind the separator"), std::string::npos);
}

}  // namespace
}  // namespace desktoptest
