#pragma once

#include <optional>

#include "MenuBarEngine/MenuBarEngine.hpp"

namespace zorvel {

// What an engine last told its owner about why hiding is held back: the first publication always goes out,
// even of no block; later ones only on a change.
class HidingBlockedPublication {
public:
    void publishIfChanged(std::optional<HidingBlockedReason> current,
                          const MenuBarEngine::HidingBlockedChangedCallback& callback) {
        if (published_ && *published_ == current) return;
        published_ = current;
        if (callback) callback(current);
    }

private:
    // Absent: never published; holding an absent reason: published that nothing blocks.
    std::optional<std::optional<HidingBlockedReason>> published_;
};

}  // namespace zorvel
