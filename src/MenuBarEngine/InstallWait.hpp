#pragma once

#include "MenuBarEngine/MenuBarEngine.hpp"

namespace zorvel {

// An update's install waits while the hidden items show or a rearrangement is under way: quitting then would
// leave the bar revealed, or a run half done with the cursor borrowed.
inline bool keepsAnInstallWaiting(const MenuBarEngine& engine) {
    return engine.isRevealed() || engine.isRearranging();
}

}  // namespace zorvel
