#pragma once

#include <source_location>

#include "Runtime/MainLoop.hpp"

namespace rt::detail {
// Stops the program, naming the caller, when it runs off the loop's main thread.
void assertMainThread(const MainLoop& loop, std::source_location where);
}  // namespace rt::detail

// At the entry of members that only the main loop may call (the engines', the app model's). Checked in debug
// builds, compiled out in release ones.
#ifdef NDEBUG
#define RT_ASSERT_MAIN_THREAD(loop) static_cast<void>(0)
#else
#define RT_ASSERT_MAIN_THREAD(loop) ::rt::detail::assertMainThread((loop), std::source_location::current())
#endif
