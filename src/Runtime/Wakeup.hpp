#pragma once

#include <coroutine>
#include <memory>

namespace rt::detail {

// A suspended coroutine that timers, cancellations and streams may try to resume. Whoever fires first wins;
// the awaiter disarms it when it goes away, so a late callback (or one after the frame is destroyed) does
// nothing.
struct Wakeup {
    std::coroutine_handle<> handle;
    bool armed = true;

    void fire() {
        if (!armed) return;
        armed = false;
        handle.resume();
    }
};

using WakeupPtr = std::shared_ptr<Wakeup>;

}  // namespace rt::detail
