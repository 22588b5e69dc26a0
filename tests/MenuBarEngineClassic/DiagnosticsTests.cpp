#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "MenuBarEngine/Diagnostics.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
using zorvel::Diagnostics;

struct Locations : platform::FileLocations {
    fs::path home;
    explicit Locations(fs::path h) : home(std::move(h)) {}
    fs::path homeDirectory() const override { return home; }
    fs::path applicationSupportDirectory() const override { return home / "Library/Application Support"; }
};

struct DiagnosticsTest : ::testing::Test {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    Diagnostics diagnostics{std::make_shared<Locations>(home.path()), loop};
    fs::path log() const { return diagnostics.dir() / "events.jsonl"; }
    std::string text(const fs::path& path) const { return rt::files::read(path).value_or("<missing>"); }
};

TEST_F(DiagnosticsTest, AppendsSortedStampedLinesAndReplacesTheCallersStamp) {
    diagnostics.append("events.jsonl",
                       {{"kind", "tuck"}, {"geometry", {{"b", 1}, {"a", "x/y"}}}, {"at", "old"}});
    EXPECT_EQ(text(log()),
              "{\"at\":\"2026-01-01T09:00:00Z\",\"geometry\":{\"a\":\"x\\/y\",\"b\":1},\"kind\":\"tuck\"}\n");
    EXPECT_EQ(diagnostics.dir(), home.path() / "Library/Application Support/Zorvel");
}

TEST_F(DiagnosticsTest, KeepsTheNewest600LinesAndDropsBlankOnes) {
    std::string existing = "\n\n";
    for (int i = 0; i < 700; ++i) existing += "{\"n\":" + std::to_string(i) + "}\n\n";
    rt::files::writeAtomically(log(), existing);
    diagnostics.append("events.jsonl", {{"n", 700}});
    const std::string after = text(log());
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 600);
    EXPECT_TRUE(after.starts_with("{\"n\":101}\n"));
    EXPECT_TRUE(after.ends_with("\"n\":700}\n"));
}

TEST_F(DiagnosticsTest, RepairsBadTextSoTheLogStaysReadable) {
    diagnostics.append("events.jsonl", {{"kind", "one"}});
    rt::json::Value bad = {{"kind", "two"}};
    bad["title"] = std::string("bad \xff byte");
    diagnostics.append("events.jsonl", bad);
    diagnostics.append("events.jsonl", {{"kind", "three"}});
    const std::string after = text(log());
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 3) << after;
}

TEST_F(DiagnosticsTest, UnencodableRecordsAreDroppedAndSnapshotsArePretty) {
    diagnostics.append("events.jsonl", {{"value", std::nan("")}});
    EXPECT_FALSE(fs::exists(log()));

    diagnostics.write("last-activate.json", {{"kind", "activate"}, {"x", 1.5}});
    EXPECT_EQ(text(diagnostics.dir() / "last-activate.json"),
              "{\n  \"at\" : \"2026-01-01T09:00:00Z\",\n  \"kind\" : \"activate\",\n  \"x\" : 1.5\n}");
}

TEST_F(DiagnosticsTest, NeverLosesLinesToTheAppsOwnWriterOfTheSameLog) {
    // The app's event recorder appends from another thread while the engine appends; neither may overwrite
    // the other's line with a stale copy of the file.
    std::thread app([&] {
        for (int i = 0; i < 100; ++i) rt::files::appendLineKeepingNewest(log(), "{\"kind\":\"app\"}", 600);
    });
    for (int i = 0; i < 100; ++i) diagnostics.append("events.jsonl", {{"kind", "engine"}});
    app.join();
    const std::string after = text(log());
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 200);
}

}  // namespace
