#include <gtest/gtest.h>

#include <filesystem>

#include "Runtime/Files.hpp"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zorvel-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaries) {
    auto file = dir / "settings.json";
    rt::files::writeAtomically(file, "old");
    rt::files::writeAtomically(file, "new");
    EXPECT_EQ(rt::files::read(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_THROW(rt::files::writeAtomically(dir / "missing" / "x.json", "x"), fs::filesystem_error);
    EXPECT_FALSE(rt::files::read(dir / "absent").has_value());
}

TEST_F(FilesTest, AppendKeepsTheNewestLines) {
    auto log = dir / "events.jsonl";
    for (int i = 1; i <= 5; ++i) rt::files::appendLineKeepingNewest(log, "{\"n\":" + std::to_string(i) + "}", 3);
    EXPECT_EQ(rt::files::read(log), "{\"n\":3}\n{\"n\":4}\n{\"n\":5}\n");
}

TEST_F(FilesTest, AppendDropsBlankLinesAndRestartsADamagedLog) {
    auto log = dir / "triggers-log.jsonl";
    rt::files::writeAtomically(log, "{\"n\":1}\n\n\n{\"n\":2}\n");
    rt::files::appendLineKeepingNewest(log, "{\"n\":3}", 10);
    EXPECT_EQ(rt::files::read(log), "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");

    for (std::string damaged : {"{\"t\":\"\xC3\"}\n", "\xED\xA0\x80\n", "\xC0\xAF\n", "\xF4\x90\x80\x80\n"}) {
        rt::files::writeAtomically(log, damaged);
        rt::files::appendLineKeepingNewest(log, "{\"n\":4}", 10);
        EXPECT_EQ(rt::files::read(log), "{\"n\":4}\n");
    }
    rt::files::writeAtomically(log, "{\"t\":\"Caf\xC3\xA9 \xF0\x9F\x98\x80\"}\n");
    rt::files::appendLineKeepingNewest(log, "{\"n\":5}", 10);
    EXPECT_EQ(rt::files::read(log), "{\"t\":\"Caf\xC3\xA9 \xF0\x9F\x98\x80\"}\n{\"n\":5}\n");
}

TEST_F(FilesTest, OneLockPerFileWhateverThePathSpelling) {
    auto a = dir / "events.jsonl";
    auto b = dir / "." / "events.jsonl";
    EXPECT_EQ(&rt::files::lockFor(a), &rt::files::lockFor(b));
    EXPECT_NE(&rt::files::lockFor(a), &rt::files::lockFor(dir / "other.jsonl"));
}

}  // namespace
