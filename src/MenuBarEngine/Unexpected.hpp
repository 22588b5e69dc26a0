#pragma once

#include <exception>
#include <source_location>

#include "Platform/SystemLog.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// Writes an exception that nothing expected to the system log: what it said and where it was caught.
void logUnexpected(platform::SystemLog& log, std::exception_ptr exception, std::source_location where);

// Awaits one turn of a long-lived loop, or work that nobody awaits: what it lets out is logged (with the
// place of this call) instead of ending the caller, which goes on. Returns whether the turn ended normally.
rt::Task<bool> guarded(rt::Task<void> turn, platform::SystemLog* log,
                       std::source_location where = std::source_location::current());

}  // namespace zorvel
