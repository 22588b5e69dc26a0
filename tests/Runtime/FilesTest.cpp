#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Runtime/Files.hpp"
#include "Runtime/Utf8.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;

std::string numberedLines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += std::to_string(i) + "\n";
    return text;
}

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporaries) {
    testsupport::TemporaryFolder folder;
    const auto file = folder / "settings.json";
    rt::files::writeAtomically(file, "old");
    rt::files::writeAtomically(file, "new");
    EXPECT_EQ(rt::files::read(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    EXPECT_THROW(rt::files::writeAtomically(folder / "missing" / "x.json", "x"), fs::filesystem_error);
    EXPECT_FALSE(rt::files::read(folder / "absent").has_value());
}

TEST(Files, OverwriteInPlaceKeepsTheFileAndCutsItToTheNewBytes) {
    testsupport::TemporaryFolder folder;
    const auto file = folder / "diagnostics.json";
    auto inode = [&] {
        struct stat about {};
        return ::stat(file.c_str(), &about) == 0 ? about.st_ino : 0;
    };
    rt::files::overwriteInPlace(file, "a longer first snapshot");
    const auto first = inode();
    rt::files::overwriteInPlace(file, "short");
    EXPECT_EQ(rt::files::read(file), "short");
    EXPECT_EQ(inode(), first);  // the same file, not a new one renamed over it
    rt::files::overwriteInPlace(file, "");
    EXPECT_EQ(rt::files::read(file), "");
    EXPECT_THROW(rt::files::overwriteInPlace(folder / "missing" / "x.json", "x"), fs::filesystem_error);
}

TEST(Files, OneLockPerFileWhateverThePathSpelling) {
    testsupport::TemporaryFolder folder;
    EXPECT_EQ(&rt::files::lockFor(folder / "events.jsonl"),
              &rt::files::lockFor(folder / "." / "events.jsonl"));
    EXPECT_NE(&rt::files::lockFor(folder / "events.jsonl"), &rt::files::lockFor(folder / "other.jsonl"));
}

TEST(Files, AppendKeepsNewestLinesEachEndedByALineFeed) {
    testsupport::TemporaryFolder folder;
    const auto log = folder / "events.jsonl";

    rt::files::appendLineKeepingNewest(log, "first", 3);
    EXPECT_EQ(rt::files::read(log), "first\n");

    rt::files::writeAtomically(log, numberedLines(1, 5));
    rt::files::appendLineKeepingNewest(log, "new", 3);
    EXPECT_EQ(rt::files::read(log), "4\n5\nnew\n");

    // Several lines in one write keep their order and count against the same limit.
    rt::files::appendLinesKeepingNewest(log, {"x", "y"}, 3);
    EXPECT_EQ(rt::files::read(log), "new\nx\ny\n");
    rt::files::appendLinesKeepingNewest(log, {"a", "b", "c", "d"}, 3);
    EXPECT_EQ(rt::files::read(log), "b\nc\nd\n");
}

TEST(Files, AppendDropsEmptyLinesAndTreatsBrokenTextAsEmpty) {
    testsupport::TemporaryFolder folder;
    const auto log = folder / "events.jsonl";

    rt::files::writeAtomically(log, "a\n\n\nb");
    rt::files::appendLineKeepingNewest(log, "c", 10);
    EXPECT_EQ(rt::files::read(log), "a\nb\nc\n");

    rt::files::writeAtomically(log, "a\n\xff\xfe\nb\n");
    rt::files::appendLineKeepingNewest(log, "c", 10);
    EXPECT_EQ(rt::files::read(log), "c\n");
}

TEST(Files, MoveWithoutReplacingRefusesAnExistingName) {
    testsupport::TemporaryFolder folder;
    rt::files::writeAtomically(folder / "a", "A");
    rt::files::writeAtomically(folder / "b", "B");

    EXPECT_THROW(rt::files::moveWithoutReplacing(folder / "a", folder / "b"), fs::filesystem_error);
    EXPECT_EQ(rt::files::read(folder / "a"), "A");
    EXPECT_EQ(rt::files::read(folder / "b"), "B");

    rt::files::moveWithoutReplacing(folder / "a", folder / "c");
    EXPECT_FALSE(fs::exists(folder / "a"));
    EXPECT_EQ(rt::files::read(folder / "c"), "A");
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xe2\x8c\x98 Space \xf0\x9f\x98\x80", true},
        {"\xc0\xaf", false},          // overlong slash
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xe2\x8c", false},          // cut short
        {"\x80", false},              // stray continuation
    };
    for (const auto& c : cases) EXPECT_EQ(rt::isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, RepairReplacesEachBadByteAndKeepsGoodText) {
    EXPECT_EQ(rt::repairedUtf8("\xe2\x8c\x98"
                               " ok"),
              "\xe2\x8c\x98"
              " ok");
    EXPECT_EQ(rt::repairedUtf8("a\x80"
                               "b\xe2\x8c"),
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_TRUE(rt::isValidUtf8(rt::repairedUtf8("\xc0\xaf\xed\xa0\x80")));
}

}  // namespace
