#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "Sim/World.hpp"
#include "Support/JsonLines.hpp"

namespace testsupport {

// Where the cursor stands before a harness drag test, so its return can be checked.
inline constexpr platform::Point cursorBeforeDrag{700, 500};

// A harness drag test of the item of `bundle` with six two-second pauses: about twelve seconds with the
// cursor borrowed, past the input layer's deadline.
inline std::string dawdlingDragRequest(const std::string& bundle, const std::string& variant = "standard") {
    return R"({"bundleID": ")" + bundle + R"(", "deltaX": 40, "variant": ")" + variant + R"(",
               "warpSettle": 2e6, "keySettle": 2e6, "hold": 2e6, "dwell": 2e6, "preUpSettle": 2e6,
               "postUpSettle": 2e6})";
}

// The cursor was given back once, by the deadline (eight seconds in) when `pastDeadline`, and stands where it
// stood before the drag with the button and the Command key up.
inline void expectCursorGivenBack(const std::filesystem::path& events, const sim::World& world,
                                  bool pastDeadline) {
    std::vector<rt::json::Value> byDeadline;
    std::vector<rt::json::Value> returned;
    for (const auto& line : jsonLines(events)) {
        if (line.value("kind", "") == "cursor-returned-by-deadline") byDeadline.push_back(line);
        if (line.value("kind", "") == "cursor-returned") returned.push_back(line);
    }
    ASSERT_EQ(byDeadline.size(), pastDeadline ? 1u : 0u);
    ASSERT_EQ(returned.size(), 1u);
    if (pastDeadline) {
        EXPECT_EQ(byDeadline[0]["afterSeconds"], 8.0);
        EXPECT_GE(returned[0]["heldMs"].get<std::int64_t>(), 8000);
    }
    const auto& input = world.input();
    EXPECT_TRUE(input.associated());
    EXPECT_FALSE(input.cursorHidden());
    EXPECT_EQ(input.cursor(), cursorBeforeDrag);
    EXPECT_FALSE(input.commandKeyDown());
    EXPECT_FALSE(world.interaction().held()) << "the button is up";
}

}  // namespace testsupport
