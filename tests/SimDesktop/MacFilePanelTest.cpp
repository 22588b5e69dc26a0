#include <gtest/gtest.h>

#include <fstream>

#include "SimDesktop/FolderListing.hpp"
#include "SimDesktop/MacFilePanel.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
using simdesktop::MacFilePanel;

MacFilePanel::Setup saving(const fs::path& home) {
    MacFilePanel::Setup setup;
    setup.panel.kind = platform::FilePanel::Kind::save;
    setup.home = home;
    setup.folder = home;
    setup.calendar = {"en_US", "UTC"};
    return setup;
}

TEST(MacFilePanel, ASaveNameThatCannotBeWrittenThereSaysWhyAndSavesNothing) {
    testsupport::TemporaryFolder home;
    fs::create_directories(home.path() / "Backups.json");
    struct Case {
        const char* name;
        const char* problem;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {".setup", "You can\u2019t use a name that begins with a dot \u201C.\u201D, because these names are reserved "
                   "for the system."},
        {"../setup", "You can\u2019t use a name that begins with a dot \u201C.\u201D, because these names are "
                     "reserved for the system."},
        {"old/setup", "The name can\u2019t contain \u201C/\u201D."},
        {"Backups", "A folder named \u201CBackups.json\u201D is already here. Choose another name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool ended = false;
        MacFilePanel panel(saving(home.path()), [&](auto) { ended = true; });
        panel.setName(QString::fromUtf8(c.name));
        EXPECT_EQ(panel.problem(), QString::fromUtf8(c.problem));
        EXPECT_FALSE(panel.canConfirm());
        panel.confirm();
        EXPECT_FALSE(ended);
    }
}

TEST(MacFilePanel, StaysInsideTheHome) {
    testsupport::TemporaryFolder home;
    fs::create_directories(home.path() / "Mac/Documents");
    auto setup = saving(home.path() / "Mac");
    setup.folder = home.path();
    MacFilePanel panel(setup, [](auto) {});
    EXPECT_EQ(panel.folder().toStdString(), (home.path() / "Mac").string()) << "a folder outside opens the home";
    panel.goUp();
    EXPECT_EQ(panel.folderName(), "Home");
    panel.goTo(QString::fromStdString(home.path().string()));
    EXPECT_EQ(panel.folderName(), "Home");
    panel.goTo(QString::fromStdString((home.path() / "Mac/Documents").string()));
    EXPECT_EQ(panel.folderName(), "Documents");
}

TEST(FolderListing, ListsWhatTheFinderShowsByNameWithAnApplicationAsOneFile) {
    testsupport::TemporaryFolder folder;
    fs::create_directories(folder.path() / "Zed.app/Contents");
    fs::create_directories(folder.path() / "archive");
    std::ofstream(folder.path() / "Beta.JSON") << "{}";
    std::ofstream(folder.path() / "alpha.txt") << "hello";
    std::ofstream(folder.path() / ".DS_Store") << "";
    auto entries = simdesktop::listFolder(folder.path(), {"json"});
    ASSERT_EQ(entries.size(), 4u);
    std::vector<std::string> names, kinds;
    std::vector<bool> choosable;
    for (const auto& entry : entries) {
        names.push_back(entry.name);
        kinds.push_back(entry.kind);
        choosable.push_back(entry.choosable);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"alpha.txt", "archive", "Beta.JSON", "Zed.app"}));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Plain Text", "Folder", "JSON", "Application"}));
    EXPECT_EQ(choosable, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(entries[0].size, 5u);
    EXPECT_FALSE(entries[3].size);
    EXPECT_TRUE(simdesktop::listFolder(folder.path(), {"app"})[3].choosable);
    EXPECT_TRUE(simdesktop::listFolder(folder.path() / "missing", {}).empty());
}

TEST(FolderListing, WritesSizesAsTheFinderDoes) {
    struct Case {
        std::uintmax_t bytes;
        const char* text;
    } cases[] = {{0, "Zero bytes"},        {1, "1 byte"},         {812, "812 bytes"},     {4'096, "4 KB"},
                 {999'600, "1 MB"},        {1'000'000, "1 MB"},   {1'250'000, "1.3 MB"},  {125'400'000, "125 MB"},
                 {3'000'000'000, "3 GB"}};
    for (const auto& c : cases) EXPECT_EQ(simdesktop::finderSize(c.bytes), c.text) << c.bytes;
}

}  // namespace
