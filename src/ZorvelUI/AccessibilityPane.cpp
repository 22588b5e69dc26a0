#include "ZorvelUI/AccessibilityPane.hpp"

namespace zorvel {

std::string AccessibilityPane::name(const platform::OperatingSystemVersion& os) {
    return os.majorVersion >= 27 ? "Device Control and Data Access" : "Accessibility";
}

std::string AccessibilityPane::path(const platform::OperatingSystemVersion& os) {
    return "Privacy & Security \u2192 " + name(os);
}

std::string ScreenRecordingPane::name(const platform::OperatingSystemVersion& os) {
    return os.majorVersion >= 15 ? "Screen & System Audio Recording" : "Screen Recording";
}

}  // namespace zorvel
