#include "ZorvelUI/Design/ShortcutRecording.hpp"

namespace zorvel::design::ShortcutRecording {

namespace {

constexpr platform::KeyCode escape = 53;
constexpr platform::KeyCode tab = 48;
constexpr platform::KeyCode deleteKey = 51;

}  // namespace

Decision decide(platform::KeyCode keyCode, platform::EventFlags flags) {
    const auto recorded = flags & (KeyShortcut::shift | KeyShortcut::control | KeyShortcut::option | KeyShortcut::command);
    const bool hasModifier = flags & (KeyShortcut::control | KeyShortcut::option | KeyShortcut::command);
    if (recorded == 0) {
        if (keyCode == escape) return {Step::cancel, std::nullopt};
        if (keyCode == deleteKey) return {Step::clear, std::nullopt};
    }
    // Shift-Tab leaves backwards as Tab leaves forwards.
    if (keyCode == tab && !hasModifier) return {Step::passOn, std::nullopt};
    // The function keys and the navigation block (96 to 122) stand on their own; any other key needs a
    // modifier that is not Shift.
    const bool standsAlone = keyCode >= 96 && keyCode <= 122;
    if (!standsAlone && !hasModifier) return {Step::ignore, std::nullopt};
    return {Step::take, KeyShortcut{keyCode, recorded}};
}

}  // namespace zorvel::design::ShortcutRecording
