#pragma once

#include <functional>

#include "Runtime/MainLoop.hpp"

namespace sim {

// Hands a platform callback over the way the system does: on a later turn of the loop and on a thread that
// is not the main one. The thread is joined at once, so runs stay deterministic; a consumer that touches its
// state there instead of hopping to the main loop is caught by its main-thread checks.
void deliverOffMainThread(rt::MainLoop& loop, std::function<void()> callback);

}  // namespace sim
