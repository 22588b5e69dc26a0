#pragma once

#include <optional>

#include <Qt>

#include "Platform/Event.hpp"

namespace simdesktop {

// The Mac's virtual key code of a key typed in the desktop window (Qt::Key), and its modifier flags.
std::optional<platform::KeyCode> macKeyCode(int qtKey);
platform::EventFlags macFlags(Qt::KeyboardModifiers modifiers);

}  // namespace simdesktop
