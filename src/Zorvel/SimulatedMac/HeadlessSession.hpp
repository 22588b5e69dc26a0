#pragma once

#include <ostream>

#include "Runtime/Task.hpp"
#include "Zorvel/SimulatedMac/SimulatedMacApp.hpp"

namespace zorvel {

// A short scripted session for a machine without a display: the launch tuck, a reveal, the re-hide, and a
// move with its reconcile, printing the drawn bar after each step; then the app quits.
rt::Task<void> headlessSession(SimulatedMacApp* mac, std::ostream* out);

}  // namespace zorvel
