#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "Runtime/VirtualLoop.hpp"

namespace testsupport {

// Runs the virtual loop's due work until `done` holds, giving a real thread of the code under test (a file
// watch) up to `limit` of real time to post its work. False when it never came.
inline bool runUntilPosted(rt::VirtualLoop& loop, const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        loop.runUntilIdle();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
