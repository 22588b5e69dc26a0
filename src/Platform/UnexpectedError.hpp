#pragma once

#include <memory>
#include <source_location>

#include "Platform/SystemLog.hpp"
#include "Runtime/Task.hpp"

namespace platform {

// In a catch block that meets an exception nothing expected: writes "Zorvel: " and rt::describeUnexpected of
// it (what, and where it was caught) to the system log, so it does not vanish. Never throws.
void logUnexpected(SystemLog& log, std::source_location where = std::source_location::current()) noexcept;

// Awaits `work`; an exception that escapes it is logged saying where the task was started, and goes no
// further: a spawned task that fails says so instead of ending without a word.
rt::Task<void> loggingUnexpected(rt::Task<void> work, std::shared_ptr<SystemLog> log,
                                 std::source_location where = std::source_location::current());

}  // namespace platform
