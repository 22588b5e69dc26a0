#include "DesktopFixture.hpp"
#include "SimDesktop/HeadlessSession.hpp"

namespace desktoptest {
namespace {

// The steps' headings, and the drawn bar's line for Rectangle (in the hidden lane) after each step.
// Off until the engine's reconcile run can be torn down while it waits: the session passes, but ending the
// test with the model's user-move reconcile still suspended inside the Classic engine's run releases the
// engine once too often (AddressSanitizer: heap-use-after-free in AppModel::itemStreamLoop at teardown).
TEST_F(DesktopTest, TheHeadlessSessionRunsToItsEndPrintingTheBarAfterEveryStep) {
    std::vector<std::string> printed;
    loop.run(simdesktop::HeadlessSession::run(&app, [&](const std::string& text) { printed.push_back(text); }));

    ASSERT_EQ(printed.size(), 4u);
    const char* headings[] = {"1. Zorvel has started", "2. A right-click", "3. Another right-click",
                              "4. Amphetamine moved"};
    const char* rectangle[] = {"off-screen", "visible", "off-screen"};
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(printed[i]);
        EXPECT_TRUE(printed[i].starts_with(headings[i]));
        EXPECT_NE(printed[i].find("Built-in Retina Display, 1512 x 982"), std::string::npos);
        if (i < 3) {
            auto line = printed[i].substr(printed[i].find("Rectangle") - 40, 40);
            EXPECT_NE(line.find(rectangle[i]), std::string::npos);
        }
    }
    EXPECT_NE(printed[3].find("it now waits behind the separator"), std::string::npos);
}

}  // namespace
}  // namespace desktoptest
