#include <gtest/gtest.h>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {
namespace {

TEST(UnicodeText, ANameThatCouldReorderASentenceIsIsolatedAndNothingOfItReachesPast) {
    const struct {
        const char* what;
        std::string name;
        std::string inSentence;
    } cases[] = {
        {"left-to-right text as it is", "Home Wi-Fi 5G", "Home Wi-Fi 5G"},
        {"an unclosed override ends with the name", "Evil\u202E", "\u2068Evil\u202E\u2069"},
        {"right-to-left letters", "\u05E9\u05DC\u05D5\u05DD", "\u2068\u05E9\u05DC\u05D5\u05DD\u2069"},
        {"an unmatched pop would end ours", "a\u2069b", "\u2068ab\u2069"},
        {"its own isolate closes inside ours", "\u2067x", "\u2068\u2067x\u2069\u2069"},
        {"line breaks and controls become spaces", "two\nlines\ttab\u2029end\x7f", "two lines tab end "},
        {"ill-formed bytes", "\xff", "\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(unicode::isolated(c.name), c.inSentence) << c.what;
}

}  // namespace
}  // namespace zorvel
