#pragma once

#include <memory>

#include "Platform/AppleEvents.hpp"
#include "Runtime/Task.hpp"

namespace zorvel::LogoutPrompt {

// The log-out request: the raw Apple event (class "aevt", id "logo") that makes the login window ask the
// person to confirm.
inline constexpr const char* script = "tell application \"loginwindow\" to \u00ABevent aevtlogo\u00BB";

// Asks the login window to log out. True when the request reached it, whether the person then logged out or
// clicked Cancel; false when it never got there (the script could not be made, or macOS refused to let the
// app send the event). The main loop keeps running while the person decides.
rt::Task<bool> requestLogout(std::shared_ptr<platform::AppleEvents> appleEvents);

}  // namespace zorvel::LogoutPrompt
