#include "ZorvelUI/AccessibilityPane.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

TEST(AccessibilityPane, NamesFollowTheSystemVersion) {
    EXPECT_EQ(AccessibilityPane::path({26, 1, 0}), "Privacy & Security \u2192 Accessibility");
    EXPECT_EQ(AccessibilityPane::path({27, 0, 0}), "Privacy & Security \u2192 Device Control and Data Access");
    EXPECT_EQ(ScreenRecordingPane::name({14, 6, 0}), "Screen Recording");
    EXPECT_EQ(ScreenRecordingPane::name({15, 0, 0}), "Screen & System Audio Recording");
}

}  // namespace
}  // namespace zorvel
