#pragma once

#include <optional>

#include <Qt>

#include "Platform/Event.hpp"

namespace zorvel::design {

// This computer's keys as a Mac's: the one table through which the shortcut recorder and the desktop's drawn
// Mac turn Qt key events into virtual key codes and modifier flags. Control stands for Command (it sits where
// Command does on a Mac keyboard, and the desktop keeps Super for itself), Meta for Control, Alt for Option.
namespace KeyTranslation {

platform::EventFlags flagsOf(Qt::KeyboardModifiers modifiers);
// The Mac's virtual key code of a Qt key (US layout; shifted symbols count as their key); none for keys a
// Mac keyboard lacks.
std::optional<platform::KeyCode> keyCodeOf(int qtKey);

}  // namespace KeyTranslation

}  // namespace zorvel::design
