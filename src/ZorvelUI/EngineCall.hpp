#pragma once

#include <memory>
#include <source_location>

#include "Platform/SystemLog.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// Awaits one engine call made on the model's side. An EngineError goes no further: what the engine refused
// reaches the person through its published state, and the caller's bookkeeping stands either way. Any other
// exception is logged saying where the call was made. `owner` is kept alive until the call ends.
rt::Task<void> engineCall(std::shared_ptr<const void> owner, rt::Task<void> work,
                          std::shared_ptr<platform::SystemLog> log, std::source_location where);

}  // namespace zorvel
