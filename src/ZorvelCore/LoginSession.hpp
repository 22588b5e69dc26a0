#pragma once

#include <optional>

#include "Platform/ProcessTable.hpp"
#include "Runtime/Date.hpp"

namespace zorvel::LoginSession {

// When the current login session began: the earliest start of this user's "loginwindow" process. None when
// the process table cannot be read or holds no such process.
std::optional<rt::Date> startedAt(const platform::ProcessTable& processes);

// Whether the spacing written differs from the one in effect since login (absent equals absent only).
bool needsLogout(std::optional<std::int64_t> written, std::optional<std::int64_t> appliedAtLogin);

}  // namespace zorvel::LoginSession
