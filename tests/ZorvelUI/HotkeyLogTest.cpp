#include "ZorvelUI/HotkeyLog.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel {
namespace {

rt::WallTime at2026() { return rt::WallTime(std::chrono::seconds(1767258000)); }  // 2026-01-01T09:00:00Z

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(HotkeyLog, AppendsOneLineAFiring) {
    testsupport::TemporaryFolder folder;
    HotkeyLog log(folder / "hotkey-log.txt", at2026);
    log.append("com.example#status##2", "fired -> Weather");
    log.append("com.example#status##2", "fired -> NO MATCH");
    EXPECT_EQ(*rt::files::read(folder / "hotkey-log.txt"),
              "2026-01-01T09:00:00Z key=com.example#status##2 fired -> Weather\n"
              "2026-01-01T09:00:00Z key=com.example#status##2 fired -> NO MATCH\n");
}

TEST(HotkeyLog, CutsToTheNewestLinesOnlyPastTheLimit) {
    testsupport::TemporaryFolder folder;
    const auto file = folder / "hotkey-log.txt";
    HotkeyLog log(file, at2026);

    // 64,000 bytes exactly: 640 lines of 100 bytes each, not cut.
    std::string text;
    for (int i = 0; i < 640; ++i) text += std::string(99, 'a') + "\n";
    rt::files::writeAtomically(file, text);
    log.append("k", "n");
    EXPECT_EQ(lineCount(*rt::files::read(file)), 641u);

    // Now past the limit: the next write keeps 200 old lines and adds its own.
    log.append("k", "last");
    auto after = *rt::files::read(file);
    EXPECT_EQ(lineCount(after), 201u);
    EXPECT_TRUE(after.ends_with(" key=k n\n2026-01-01T09:00:00Z key=k last\n"));
}

TEST(HotkeyLog, LeavesAFileThatIsNotUtf8Uncut) {
    testsupport::TemporaryFolder folder;
    const auto file = folder / "hotkey-log.txt";
    rt::files::writeAtomically(file, std::string(70'000, '\xff'));
    HotkeyLog(file, at2026).append("k", "n");
    EXPECT_EQ(rt::files::read(file)->size(), 70'000u + std::string("2026-01-01T09:00:00Z key=k n\n").size());
}

}  // namespace
}  // namespace zorvel
