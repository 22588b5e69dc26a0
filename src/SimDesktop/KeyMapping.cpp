#include "SimDesktop/KeyMapping.hpp"

#include <map>

namespace simdesktop {

std::optional<platform::KeyCode> macKeyCode(int qtKey) {
    // The US layout's virtual key codes.
    static const std::map<int, platform::KeyCode> codes = {
        {Qt::Key_A, 0},  {Qt::Key_S, 1},  {Qt::Key_D, 2},  {Qt::Key_F, 3},  {Qt::Key_H, 4},      {Qt::Key_G, 5},
        {Qt::Key_Z, 6},  {Qt::Key_X, 7},  {Qt::Key_C, 8},  {Qt::Key_V, 9},  {Qt::Key_B, 11},     {Qt::Key_Q, 12},
        {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15}, {Qt::Key_Y, 16}, {Qt::Key_T, 17},     {Qt::Key_1, 18},
        {Qt::Key_2, 19}, {Qt::Key_3, 20}, {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23},     {Qt::Key_9, 25},
        {Qt::Key_7, 26}, {Qt::Key_8, 28}, {Qt::Key_0, 29}, {Qt::Key_O, 31}, {Qt::Key_U, 32},     {Qt::Key_I, 34},
        {Qt::Key_P, 35}, {Qt::Key_L, 37}, {Qt::Key_J, 38}, {Qt::Key_K, 40}, {Qt::Key_N, 45},     {Qt::Key_M, 46},
        {Qt::Key_Return, 36}, {Qt::Key_Tab, 48}, {Qt::Key_Space, 49}, {Qt::Key_Escape, 53},
        {Qt::Key_F5, 96}, {Qt::Key_F6, 97}, {Qt::Key_F7, 98}, {Qt::Key_F3, 99}, {Qt::Key_F8, 100},
        {Qt::Key_F1, 122}, {Qt::Key_F2, 120}, {Qt::Key_F4, 118}, {Qt::Key_Comma, 43}, {Qt::Key_Period, 47},
    };
    auto it = codes.find(qtKey);
    if (it == codes.end()) return std::nullopt;
    return it->second;
}

platform::EventFlags macFlags(Qt::KeyboardModifiers modifiers) {
    namespace flags = platform::eventFlags;
    platform::EventFlags result = 0;
    // Qt names the Mac's Command key Control and its Control key Meta; on other systems the Super key stands
    // in for Command and Control is Control, which is what a person at this window means.
    if (modifiers & Qt::MetaModifier) result |= flags::command;
    if (modifiers & Qt::ControlModifier) result |= flags::control;
    if (modifiers & Qt::AltModifier) result |= flags::alternate;
    if (modifiers & Qt::ShiftModifier) result |= flags::shift;
    return result;
}

}  // namespace simdesktop
