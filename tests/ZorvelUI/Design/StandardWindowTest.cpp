#include <gtest/gtest.h>

#include <memory>

#include "Support/RecordingWindow.hpp"
#include "ZorvelUI/Design/StandardWindow.hpp"

namespace {

using testsupport::RecordingWindow;
using zorvel::design::StandardWindow::present;
using Log = std::vector<std::string>;

TEST(StandardWindow, PresentsEachKindOfWindowInTheMacsOrder) {
    struct Case {
        const char* name;
        bool visible;
        bool miniaturized;
        std::optional<platform::Size> size;
        Log expected;
    } cases[] = {
        {"a visible window only comes forward", true, false, platform::Size{980, 700}, {"key W"}},
        {"a closed window is sized and centred", false, false, platform::Size{980, 700},
         {"unzoom W", "size 980x700 W", "centre W", "key W"}},
        {"without a size it keeps its own", false, false, std::nullopt, {"unzoom W", "centre W", "key W"}},
        {"a miniaturised window comes back from the Dock", false, true, std::nullopt,
         {"unzoom W", "centre W", "deminiaturize W", "key W"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        auto window = std::make_shared<RecordingWindow>("W", log, c.visible);
        window->miniaturized = c.miniaturized;
        present(window, c.size);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(window->isKeyWindow());
    }
}

TEST(StandardWindow, AFullScreenWindowComesForwardOnlyOnceItHasLeftFullScreen) {
    Log log;
    auto window = std::make_shared<RecordingWindow>("W", log);
    window->fullScreen = true;
    present(window, platform::Size{600, 400});
    EXPECT_EQ(log, Log{"leave full screen W"});

    window->finishLeavingFullScreen();
    EXPECT_EQ(log, (Log{"leave full screen W", "key W"})) << "still visible: made key, not resized";
}

}  // namespace
