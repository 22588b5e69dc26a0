#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/FilePanels.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;

platform::FilePanel panel(platform::FilePanel::Kind kind, fs::path directory = {}) {
    platform::FilePanel made;
    made.kind = kind;
    made.directory = std::move(directory);
    return made;
}

TEST(SimFilePanels, APanelOpensInItsFolderInTheHomeElseWhereTheLastFileWasElseInDocuments) {
    testsupport::TemporaryFolder home;
    fs::create_directories(home.path() / "Documents");
    fs::create_directories(home.path() / "Backups/Old");
    rt::VirtualLoop loop;
    sim::FilePanels panels(loop, home.path());
    auto opensIn = [&](const platform::FilePanel& shown) {
        panels.runModal(shown, [](auto) {});
        panels.answer(std::nullopt);
        return panels.shown().back().folder;
    };
    using Kind = platform::FilePanel::Kind;
    EXPECT_EQ(opensIn(panel(Kind::open)), home.path() / "Documents") << "nothing chosen yet";
    EXPECT_EQ(opensIn(panel(Kind::open, home.path() / "Backups")), home.path() / "Backups");
    EXPECT_EQ(opensIn(panel(Kind::open, "/etc")), home.path() / "Documents") << "outside the Mac's home";
    EXPECT_EQ(opensIn(panel(Kind::open, home.path() / "Missing")), home.path() / "Documents");

    panels.script(fs::path("Backups/Old/setup.json"));
    panels.runModal(panel(Kind::save), [](auto) {});
    loop.runUntilIdle();
    EXPECT_EQ(opensIn(panel(Kind::save)), home.path() / "Backups/Old") << "where the last file went";

    fs::remove_all(home.path() / "Backups");
    fs::remove_all(home.path() / "Documents");
    EXPECT_EQ(opensIn(panel(Kind::save)), home.path()) << "the home when nothing else is there";
}

TEST(SimFilePanels, ASavedNameEndsInOneOfThePanelsExtensions) {
    struct Case {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"mine", "mine.json"},
        {"mine.json", "mine.json"},
        {"MINE.JSON", "MINE.JSON"},
        {"mine.txt", "mine.txt.json"},
        {"setup.v2", "setup.v2.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rt::VirtualLoop loop;
        sim::FilePanels panels(loop, "/Users/person");
        std::optional<fs::path> chosen;
        panels.script(fs::path(c.typed));
        panels.runModal(panel(platform::FilePanel::Kind::save), [&](auto file) { chosen = file; });
        loop.runUntilIdle();
        EXPECT_EQ(chosen, fs::path("/Users/person") / c.saved);
    }
}

}  // namespace
