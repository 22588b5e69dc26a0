#include <gtest/gtest.h>

#include "ZorvelUI/Design/KeyText.hpp"

namespace {

using zorvel::design::KeyText::Part;
using Keys = std::vector<std::string>;

Part text(std::string t) { return Part{std::move(t), {}}; }
Part caps(std::string group, Keys keys) { return Part{std::move(group), std::move(keys)}; }

TEST(KeyText, SplitsEachBraceGroupIntoItsCaps) {
    struct Case {
        const char* text;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {"Hold {option} as well", {text("Hold "), caps("{option}", {"⌥"}), text(" as well")}},
        {"{Esc}", {caps("{Esc}", {"Esc"})}},
        {"press {Return} to open", {text("press "), caps("{Return}", {"Return"}), text(" to open")}},
        {"{command+1} to {command+9}", {caps("{command+1}", {"⌘", "1"}), text(" to "), caps("{command+9}", {"⌘", "9"})}},
        {"{⌥⌘S} reveals", {caps("{⌥⌘S}", {"⌥", "⌘", "S"}), text(" reveals")}},
        {"{⌃⌥Space}", {caps("{⌃⌥Space}", {"⌃", "⌥", "Space"})}},
        {"{Shift+Option+F12}", {caps("{Shift+Option+F12}", {"⇧", "⌥", "F12"})}},
        {"{command++}", {caps("{command++}", {"⌘", "+"})}},
        // Braces without a partner, and empty groups, are drawn as text.
        {"a { lone brace", {text("a { lone brace")}},
        {"closing } only", {text("closing } only")}},
        {"{} empty", {text("{} empty")}},
        {"{ {Return}", {text("{ "), caps("{Return}", {"Return"})}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zorvel::design::KeyText::split(c.text), c.parts);
    }
}

TEST(KeyText, SpeaksTheCapsWithoutBraces) {
    EXPECT_EQ(zorvel::design::KeyText::spoken("Press {⌥⌘S} or {Esc}"), "Press ⌥ ⌘ S or Esc");
}

}  // namespace
