#pragma once

#include <cstdint>

#include "Runtime/Json.hpp"
#include "Runtime/Time.hpp"

namespace zorvel::HidingRetry {

// How long the bar settles, everything shown, before a refused tuck is tried again.
inline constexpr auto settle = rt::seconds(0.7);

// The "tuck-recovery" record of one try of a running recovery.
rt::json::Value attemptRecord(std::int64_t attempt, bool iconSafelyRightmost, rt::json::Value geometry);
// The "tuck-recovery" record of a retry the person asked for (`retryHiding`), attempt 0.
rt::json::Value askedForRecord(rt::json::Value geometry);

}  // namespace zorvel::HidingRetry
