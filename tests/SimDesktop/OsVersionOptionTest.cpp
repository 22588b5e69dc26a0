#include <gtest/gtest.h>

#include "SimDesktop/OsVersionOption.hpp"

namespace {

TEST(OsVersionOption, ReadsOneToThreeNumbersAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<platform::OperatingSystemVersion> version;
    } cases[] = {{"27", platform::OperatingSystemVersion{27, 0, 0}},
                 {"26.4", platform::OperatingSystemVersion{26, 4, 0}},
                 {"26.4.1", platform::OperatingSystemVersion{26, 4, 1}},
                 {"", std::nullopt},
                 {"27.", std::nullopt},
                 {".27", std::nullopt},
                 {"26.4.1.2", std::nullopt},
                 {"-27", std::nullopt},
                 {"27x", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto version = simdesktop::parseOsVersion(c.text);
        EXPECT_TRUE(version == c.version);
    }
}

}  // namespace
