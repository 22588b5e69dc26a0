#pragma once

#include <functional>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Time.hpp"

namespace zorvel {

// The wall time that records and file names are stamped with.
using WallClock = std::function<rt::WallTime()>;

// The clock of a main loop that outlives whoever holds the clock.
inline WallClock clockOf(const rt::MainLoop& loop) {
    return [&loop] { return loop.wallNow(); };
}

}  // namespace zorvel
