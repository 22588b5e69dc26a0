#include "ZorvelUI/Design/KeyTranslation.hpp"

#include <map>

namespace zorvel::design::KeyTranslation {

namespace {

// Qt key, Mac virtual key code (ANSI layout).
const std::map<int, platform::KeyCode>& codes() {
    static const std::map<int, platform::KeyCode> table = [] {
        std::map<int, platform::KeyCode> t;
        const char* letters = "ASDFHGZXCV";
        for (int i = 0; letters[i]; ++i) t[letters[i]] = static_cast<platform::KeyCode>(i);
        const std::pair<int, platform::KeyCode> rest[] = {
            {Qt::Key_B, 11}, {Qt::Key_Q, 12}, {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15},
            {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_1, 18}, {Qt::Key_2, 19}, {Qt::Key_3, 20},
            {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24}, {Qt::Key_9, 25},
            {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28}, {Qt::Key_0, 29}, {Qt::Key_BracketRight, 30},
            {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_BracketLeft, 33}, {Qt::Key_I, 34}, {Qt::Key_P, 35},
            {Qt::Key_Return, 36}, {Qt::Key_Enter, 36}, {Qt::Key_L, 37}, {Qt::Key_J, 38},
            {Qt::Key_Apostrophe, 39}, {Qt::Key_K, 40}, {Qt::Key_Semicolon, 41}, {Qt::Key_Backslash, 42},
            {Qt::Key_Comma, 43}, {Qt::Key_Slash, 44}, {Qt::Key_N, 45}, {Qt::Key_M, 46}, {Qt::Key_Period, 47},
            {Qt::Key_Tab, 48}, {Qt::Key_Backtab, 48}, {Qt::Key_Space, 49}, {Qt::Key_QuoteLeft, 50},
            {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53},
            {Qt::Key_F5, 96}, {Qt::Key_F6, 97}, {Qt::Key_F7, 98}, {Qt::Key_F3, 99}, {Qt::Key_F8, 100},
            {Qt::Key_F9, 101}, {Qt::Key_F11, 103}, {Qt::Key_F10, 109}, {Qt::Key_F12, 111}, {Qt::Key_Help, 114},
            {Qt::Key_Home, 115}, {Qt::Key_PageUp, 116}, {Qt::Key_Delete, 117}, {Qt::Key_F4, 118},
            {Qt::Key_End, 119}, {Qt::Key_F2, 120}, {Qt::Key_PageDown, 121}, {Qt::Key_F1, 122},
            {Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126},
            // What Shift makes of the number row and the punctuation keys: the same keys.
            {Qt::Key_Exclam, 18}, {Qt::Key_At, 19}, {Qt::Key_NumberSign, 20}, {Qt::Key_Dollar, 21},
            {Qt::Key_AsciiCircum, 22}, {Qt::Key_Percent, 23}, {Qt::Key_Plus, 24}, {Qt::Key_ParenLeft, 25},
            {Qt::Key_Ampersand, 26}, {Qt::Key_Underscore, 27}, {Qt::Key_Asterisk, 28}, {Qt::Key_ParenRight, 29},
            {Qt::Key_BraceRight, 30}, {Qt::Key_BraceLeft, 33}, {Qt::Key_QuoteDbl, 39}, {Qt::Key_Colon, 41},
            {Qt::Key_Bar, 42}, {Qt::Key_Less, 43}, {Qt::Key_Question, 44}, {Qt::Key_Greater, 47},
            {Qt::Key_AsciiTilde, 50},
        };
        for (const auto& [key, code] : rest) t[key] = code;
        return t;
    }();
    return table;
}

}  // namespace

platform::EventFlags flagsOf(Qt::KeyboardModifiers modifiers) {
    platform::EventFlags flags = 0;
    if (modifiers & Qt::ControlModifier) flags |= platform::eventFlags::command;
    if (modifiers & Qt::MetaModifier) flags |= platform::eventFlags::control;
    if (modifiers & Qt::AltModifier) flags |= platform::eventFlags::alternate;
    if (modifiers & Qt::ShiftModifier) flags |= platform::eventFlags::shift;
    return flags;
}

std::optional<platform::KeyCode> keyCodeOf(int qtKey) {
    auto found = codes().find(qtKey);
    if (found == codes().end()) return std::nullopt;
    return found->second;
}

}  // namespace zorvel::design::KeyTranslation
