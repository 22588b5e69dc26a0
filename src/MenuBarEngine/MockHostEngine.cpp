#include "MenuBarEngine/MockHostEngine.hpp"

#include "Runtime/Spawn.hpp"

namespace zorvel {

void MockHostEngine::forceShowEverything() {
    ++forceShowCalls_;
    // Shown at the loop's next turn; the mock never suspends after that.
    rt::spawn(setHiddenRevealed(true, true, true));
}

}  // namespace zorvel
