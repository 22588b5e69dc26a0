#include <gtest/gtest.h>

#include "ZorvelCore/KeyShortcut.hpp"

namespace {

using zorvel::KeyShortcut;

TEST(KeyShortcut, DisplaysModifierGlyphsInFixedOrderThenTheKeyName) {
    struct Case {
        std::uint64_t modifiers;
        std::uint16_t keyCode;
        const char* display;
    };
    const std::uint64_t all =
        KeyShortcut::command | KeyShortcut::shift | KeyShortcut::option | KeyShortcut::control;
    const Case cases[] = {
        {KeyShortcut::option | KeyShortcut::command, 1, "\u2325\u2318S"},
        {KeyShortcut::command, 49, "\u2318Space"},
        {0, 53, "\u238b"},
        {all, 0, "\u2303\u2325\u21e7\u2318A"},
        {0x10000, 0, "A"},  // Caps Lock alone is not shown
        {0, 10, "key 10"},
        {0, 105, "key 105"},
        {0, 50, "`"},
        {0, 42, "\\"},
        {0, 122, "F1"},
        {0, 111, "F12"},
        {0, 126, "\u2191"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((KeyShortcut{c.keyCode, c.modifiers}.display()), c.display) << c.keyCode;
}

TEST(KeyShortcut, CutsLeadingGlyphsIntoCapsAndKeepsTheRestWhole) {
    using Caps = std::vector<std::string>;
    EXPECT_EQ(KeyShortcut::caps("\u2325\u2318S"), (Caps{"\u2325", "\u2318", "S"}));
    EXPECT_EQ(KeyShortcut::caps("\u2318Space"), (Caps{"\u2318", "Space"}));
    EXPECT_EQ(KeyShortcut::caps("A\u2318"), (Caps{"A\u2318"}));
    EXPECT_EQ(KeyShortcut::caps(""), Caps{});
    // A glyph carrying a combining mark is another character, not a modifier.
    EXPECT_EQ(KeyShortcut::caps("\u2318\u0301S"), (Caps{"\u2318\u0301S"}));
}

TEST(KeyShortcut, JsonFormIsStrict) {
    const auto round = [](const KeyShortcut& s) {
        return zorvel::decodeJson<KeyShortcut>(zorvel::encodeJson(s, zorvel::DateForm::referenceSeconds),
                                               zorvel::DateForm::referenceSeconds);
    };
    const KeyShortcut wide{65535, 0xFFFF'FFFF'FFFF'FFFFull};
    EXPECT_EQ(round(wide), wide);

    for (const char* text :
         {R"({"keyCode":1})", R"({"keyCode":-1,"modifiers":0})", R"({"keyCode":65536,"modifiers":0})",
          R"({"keyCode":1.5,"modifiers":0})", R"({"keyCode":"1","modifiers":0})", "[]"})
        EXPECT_THROW(
            zorvel::decodeJson<KeyShortcut>(rt::json::parse(text), zorvel::DateForm::referenceSeconds),
            rt::json::DecodeError)
            << text;
}

}  // namespace
