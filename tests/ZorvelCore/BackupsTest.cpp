#include <gtest/gtest.h>

#include <cstdlib>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/Backups.hpp"
#include "ZorvelCore/Profiles.hpp"

namespace {

namespace fs = std::filesystem;
using namespace zorvel;

struct Unwritable {};

}  // namespace

template <>
struct zorvel::JsonCoding<Unwritable> {
    static rt::json::Value encode(const Unwritable&, DateForm) { throw rt::json::EncodingError("no form"); }
    static Unwritable decode(const rt::json::Reader&, DateForm) { return {}; }
};

namespace {

struct BackupsTest : ::testing::Test {
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    ZorvelPaths paths = ZorvelPaths::at(folder.path());
    Backups backups{paths, clockOf(loop)};

    SectionLayout layout(std::int64_t ordinal) {
        SectionLayout l;
        l.sections[Section::shown] = {MenuBarItemID{"com.example", std::nullopt, std::nullopt, ordinal}};
        return l.normalized();
    }
    std::vector<std::string> names(std::string_view label) {
        std::vector<std::string> result;
        for (const auto& file : backups.files(label)) result.push_back(file.filename().string());
        return result;
    }
    void put(const std::string& name, std::string_view bytes = "{}") {
        rt::files::writeAtomically(paths.backups() / name, bytes);
    }
};

TEST_F(BackupsTest, KeepsTheTenNewestOfALabelAndLeavesOtherLabelsAlone) {
    backups.snapshot(ProfileSet{}, "profiles", 10);
    for (int i = 0; i < 11; ++i) {
        loop.advance(rt::milliseconds(1));
        ASSERT_TRUE(backups.snapshot(layout(i), "layout", 10));
    }
    const auto kept = names("layout");
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front(), "layout-20260101-090000-002.json");
    EXPECT_EQ(kept.back(), "layout-20260101-090000-011.json");
    EXPECT_EQ(names("profiles").size(), 1u);
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), layout(10));
}

TEST_F(BackupsTest, TwoSnapshotsInOneMillisecondShareAName) {
    backups.snapshot(layout(1), "layout", 10);
    const auto second = backups.snapshot(layout(2), "layout", 10);
    EXPECT_EQ(names("layout"), std::vector<std::string>{"layout-20260101-090000-000.json"});
    ASSERT_TRUE(second);
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), layout(2));
}

TEST_F(BackupsTest, StampsAreUtcWhateverTheTimeZone) {
    setenv("TZ", "America/Los_Angeles", 1);
    const rt::WallTime beforeMidnight =
        rt::WallTime(std::chrono::seconds(1767311999)) + rt::milliseconds(999);
    EXPECT_EQ(Backups::stamp(beforeMidnight), "20260101-235959-999");
    EXPECT_EQ(Backups::stamp(beforeMidnight + rt::milliseconds(1)), "20260102-000000-000");
    unsetenv("TZ");
}

TEST_F(BackupsTest, OnlyLabelDashNamesEndingInJsonCount) {
    put("layout.json");
    put("layout-20990101-000000-000.JSON");
    put("layout-20990101-000000-000.txt");
    put("layoutx-20990101-000000-000.json");
    put("layout-manual.json", "[]");
    backups.snapshot(layout(1), "layout", 10);
    EXPECT_EQ(names("layout"),
              (std::vector<std::string>{"layout-20260101-090000-000.json", "layout-manual.json"}));
    // Letters sort after digits: the odd file counts as the newest and is pruned last.
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), SectionLayout{});
    loop.advance(rt::seconds(1));
    backups.snapshot(layout(2), "layout", 1);
    EXPECT_EQ(names("layout"), std::vector<std::string>{"layout-manual.json"});
    EXPECT_TRUE(fs::exists(folder.path() / "backups/layout.json"));
}

TEST_F(BackupsTest, LatestIsNothingWithoutFilesOrWhenTheNewestIsDamaged) {
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder.path() / "backups"));

    backups.snapshot(layout(1), "layout", 10);
    put("layout-20990101-000000-000.json", "[{\"section\":");
    EXPECT_EQ(backups.latest<SectionLayout>("layout"), std::nullopt);
}

TEST_F(BackupsTest, AValueWithoutAFormWritesNothingAndPrunesNothing) {
    for (int i = 0; i < 3; ++i) {
        loop.advance(rt::milliseconds(5));
        backups.snapshot(layout(i), "layout", 10);
    }
    EXPECT_EQ(backups.snapshot(Unwritable{}, "layout", 1), std::nullopt);
    EXPECT_EQ(names("layout").size(), 3u);
}

TEST_F(BackupsTest, ContentIsTheStoreFileForm) {
    ProfileSet set;
    set.activeID = rt::Uuid::parse("00000000-0000-4000-8000-000000000001");
    const auto file = backups.snapshot(set, "profiles", 10);
    ASSERT_TRUE(file);
    EXPECT_EQ(rt::files::read(*file),
              "{\n  \"activeID\" : \"00000000-0000-4000-8000-000000000001\",\n  \"profiles\" : []\n}");
}

}  // namespace
