#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/AppEvents.hpp"

namespace {

namespace fs = std::filesystem;
using zorvel::AppEvents;
using zorvel::ZorvelPaths;

struct Locations : platform::FileLocations {
    fs::path home;
    fs::path homeDirectory() const override { return home; }
    fs::path applicationSupportDirectory() const override { return home / "Library/Application Support"; }
};

TEST(ZorvelPaths, NamesFilesInTheDataFolderAndCreatesOnlyFolders) {
    testsupport::TemporaryFolder home;
    Locations locations;
    locations.home = home.path();
    ZorvelPaths paths(locations);
    const fs::path dataFolder = home / "Library/Application Support/Zorvel";

    EXPECT_EQ(paths.file("settings.json"), dataFolder / "settings.json");
    EXPECT_TRUE(fs::is_directory(dataFolder));
    EXPECT_FALSE(fs::exists(dataFolder / "settings.json"));
    EXPECT_EQ(paths.backups(), dataFolder / "backups");
    EXPECT_TRUE(fs::is_directory(dataFolder / "backups"));
}

struct AppEventsTest : ::testing::Test {
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    ZorvelPaths paths = ZorvelPaths::at(folder.path());
    AppEvents events{paths, "/Applications/Zorvel.app", loop};

    std::string log() { return rt::files::read(folder / "events.jsonl").value_or("<missing>"); }
};

TEST_F(AppEventsTest, WritesOneSortedCompactLineWithAUtcStamp) {
    setenv("TZ", "Pacific/Auckland", 1);
    loop.advance(rt::seconds(0.75));
    events.record(
        "file-unreadable",
        {{"kind", "mine"}, {"at", 1}, {"file", "a/b.json"}, {"nested", {{"z", 1}, {"a", {true, nullptr}}}}});
    EXPECT_EQ(
        log(),
        R"({"at":"2026-01-01T09:00:00Z","file":"a\/b.json","kind":"file-unreadable","nested":{"a":[true,null],"z":1}})"
        "\n");
    unsetenv("TZ");
}

TEST_F(AppEventsTest, KeepsTheNewestSixHundredLines) {
    std::string text;
    for (int i = 0; i < 700; ++i) text += "{\"n\":" + std::to_string(i) + "}\n\n";
    rt::files::writeAtomically(folder / "events.jsonl", text);

    events.record("sync-newer-remote");

    const std::string after = log();
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 600);
    EXPECT_TRUE(after.starts_with("{\"n\":101}\n"));
    EXPECT_TRUE(after.ends_with("\"kind\":\"sync-newer-remote\"}\n"));
}

TEST_F(AppEventsTest, OutsideAnApplicationBundleNothingIsWritten) {
    for (const char* bundle : {"/usr/local/bin", "/Applications/Zorvel.APP", "/tmp/Zorvel.app.zip"}) {
        AppEvents outside(paths, bundle, loop);
        outside.record("file-unreadable");
    }
    EXPECT_FALSE(fs::exists(folder / "events.jsonl"));

    AppEvents trailingSlash(paths, "/Applications/Zorvel.app/", loop);
    trailingSlash.record("layout-restored");
    EXPECT_TRUE(fs::exists(folder / "events.jsonl"));
}

TEST_F(AppEventsTest, AFieldThatCannotBeWrittenDropsTheRecordQuietly) {
    events.record("bad", {{"value", std::nan("")}});
    EXPECT_FALSE(fs::exists(folder / "events.jsonl"));
}

}  // namespace
