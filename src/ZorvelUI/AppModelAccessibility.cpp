#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {
constexpr const char* accessibilitySettingsUrl =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
}

void AppModel::clearStaleRow() {
    if (environment_.accessibility->isProcessTrusted()) return;
    const auto bundleID = environment_.mainBundle->bundleIdentifier();
    if (!bundleID) return;
    // An entry an earlier copy of the app left keeps this copy from being added.
    auto outcome = environment_.processLauncher->run("/usr/bin/tccutil", {"reset", "Accessibility", *bundleID});
    events().record("accessibility-row-cleared",
                    {{"status", outcome ? std::to_string(outcome->exitStatus) : std::string("could not run tccutil")}});
}

void AppModel::openAccessibilitySettings() {
    clearStaleRow();
    environment_.accessibility->isProcessTrustedWithPrompt(true);
    environment_.urlOpener->open(accessibilitySettingsUrl);
}

}  // namespace zorvel
