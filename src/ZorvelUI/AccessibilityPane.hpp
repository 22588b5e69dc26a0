#pragma once

#include <string>

#include "Platform/ProcessInfo.hpp"

namespace zorvel {

// The System Settings pane that grants Accessibility, as the running OS names it.
namespace AccessibilityPane {
std::string name(const platform::OperatingSystemVersion& os);
// "Privacy & Security → " and the name.
std::string path(const platform::OperatingSystemVersion& os);
}  // namespace AccessibilityPane

// The pane that grants screen recording, which pixel-perfect icons need.
namespace ScreenRecordingPane {
std::string name(const platform::OperatingSystemVersion& os);
}  // namespace ScreenRecordingPane

}  // namespace zorvel
