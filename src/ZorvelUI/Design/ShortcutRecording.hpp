#pragma once

#include <optional>

#include "Platform/Event.hpp"
#include "ZorvelCore/KeyShortcut.hpp"

namespace zorvel::design {

// What a shortcut recorder does with one key pressed while it records.
namespace ShortcutRecording {

enum class Step {
    cancel,     // Escape alone: stop, nothing changes
    passOn,     // Tab (or Shift-Tab) alone: stop and let the key move the focus
    clear,      // Delete alone: stop and record none
    ignore,     // a key that needs Control, Option or Command and came without: keep recording
    take,       // the shortcut is offered (to the refusal first, then recorded)
};

struct Decision {
    Step step = Step::ignore;
    // For `take`: the key with the recorded modifiers (Shift, Control, Option, Command).
    std::optional<KeyShortcut> shortcut;
};

Decision decide(platform::KeyCode keyCode, platform::EventFlags flags);

}  // namespace ShortcutRecording

}  // namespace zorvel::design
