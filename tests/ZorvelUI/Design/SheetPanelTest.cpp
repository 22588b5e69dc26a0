#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/FilePanels.hpp"
#include "Sim/ThisApplication.hpp"
#include "Support/RecordingWindow.hpp"
#include "ZorvelUI/Design/SheetPanel.hpp"

namespace {

using testsupport::RecordingWindow;
using zorvel::design::SheetPanel;
namespace fs = std::filesystem;

platform::FilePanel panel(platform::FilePanel::Kind kind) {
    platform::FilePanel made;
    made.kind = kind;
    return made;
}

struct Panels {
    rt::VirtualLoop loop;
    std::vector<std::string> log;
    std::shared_ptr<sim::ThisApplication> application = std::make_shared<sim::ThisApplication>();
    std::shared_ptr<sim::FilePanels> panels = std::make_shared<sim::FilePanels>(loop, "/Users/person");
    SheetPanel sheetPanel{application, panels};

    std::shared_ptr<RecordingWindow> window(const std::string& title, bool visible, bool key, bool main) {
        auto made = std::make_shared<RecordingWindow>(title, log, visible);
        made->key = key;
        made->main = main;
        application->addWindow(made);
        return made;
    }
};

TEST(SheetPanel, HangsFromTheKeyOrElseTheMainWindowWhenThatIsVisibleAndElseRunsModally) {
    struct Case {
        const char* name;
        struct Window {
            const char* title;
            bool visible, key, main;
        };
        std::vector<Window> windows;
        std::optional<std::string> sheetOn;
    } cases[] = {
        {"the key window", {{"Main", true, false, true}, {"Settings", true, true, true}}, "Settings"},
        {"no key window: the main one", {{"Prompt", true, false, false}, {"Settings", true, false, true}}, "Settings"},
        {"a hidden key window: modal", {{"Settings", false, true, true}, {"Prompt", true, false, true}}, std::nullopt},
        {"no window at all: modal", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panels p;
        std::vector<std::shared_ptr<RecordingWindow>> kept;
        for (const auto& w : c.windows) kept.push_back(p.window(w.title, w.visible, w.key, w.main));
        p.sheetPanel.present(panel(platform::FilePanel::Kind::open), [](fs::path) {});
        ASSERT_EQ(p.panels->shown().size(), 1u);
        EXPECT_EQ(p.panels->shown()[0].sheetOn, c.sheetOn);
        EXPECT_EQ(p.application->activations(), 1) << "the app comes forward first";
    }
}

TEST(SheetPanel, HandsOnTheChosenFileOnTheMainLoopAndNothingWhenCancelled) {
    struct Case {
        const char* name;
        platform::FilePanel::Kind kind;
        sim::FilePanels::Answer answer;
        std::optional<fs::path> chosen;
    } cases[] = {
        {"an opened file", platform::FilePanel::Kind::open, fs::path("Desktop/setup.json"),
         fs::path("/Users/person/Desktop/setup.json")},
        {"a saved name gets the extension", platform::FilePanel::Kind::save, fs::path("/Users/person/Zorvel Setup"),
         fs::path("/Users/person/Zorvel Setup.json")},
        {"a saved name keeps its own", platform::FilePanel::Kind::save, fs::path("setup.v2.json"),
         fs::path("/Users/person/setup.v2.json")},
        {"Cancel", platform::FilePanel::Kind::save, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panels p;
        std::optional<fs::path> chosen;
        p.panels->script(c.answer);
        p.sheetPanel.present(panel(c.kind), [&](fs::path file) { chosen = file; });
        EXPECT_FALSE(chosen) << "a panel ends on a later turn";
        p.loop.runUntilIdle();
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(SheetPanel, APanelWithoutAScriptedAnswerStaysOpenUntilThePersonAnswers) {
    Panels p;
    std::optional<fs::path> chosen;
    p.sheetPanel.present(panel(platform::FilePanel::Kind::open), [&](fs::path file) { chosen = file; });
    p.loop.runUntilIdle();
    EXPECT_EQ(p.panels->openPanels(), 1u);
    p.panels->answer(fs::path("layout.json"));
    p.loop.runUntilIdle();
    EXPECT_EQ(chosen, fs::path("/Users/person/layout.json"));
    EXPECT_EQ(p.panels->openPanels(), 0u);
}

}  // namespace
