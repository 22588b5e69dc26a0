#pragma once

#include <optional>

#include <Qt>

#include "Platform/Event.hpp"

namespace simdesktop {

// This computer's keys as the simulated Mac's. Control stands for Command (it sits where Command does on a
// Mac keyboard, and the desktop keeps Super for itself), Meta for Control, Alt for Option.
struct KeyTranslation {
    static platform::EventFlags flagsOf(Qt::KeyboardModifiers modifiers);
    // The Mac's virtual key code of a Qt key; none for keys the Mac's table does not name.
    static std::optional<platform::KeyCode> keyCodeOf(int qtKey);
};

}  // namespace simdesktop
