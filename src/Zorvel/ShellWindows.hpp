#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorvel {

// The windows the shell opens and that their own parts of the app build. Main loop only.

class SettingsWindowController {
public:
    virtual ~SettingsWindowController() = default;
    // Marks the model's Settings as open, presents the window (980 x 700) and activates the app.
    virtual void show() = 0;
    // The raw value of the pane on screen while the window is visible and not minimised; none otherwise.
    virtual std::optional<std::string> paneForUpdate() const = 0;
};

class SearchPanelController {
public:
    virtual ~SearchPanelController() = default;
    // Shows the panel centred with an empty query, also when it is already up.
    virtual void show() = 0;
    // Hides the panel when it is visible, else shows it.
    virtual void toggle() = 0;
    virtual void hide() = 0;
};

class OnboardingController {
public:
    virtual ~OnboardingController() = default;
    virtual void setOnFinished(std::function<void()> callback) = 0;
    virtual void show() = 0;
};

// The problem-report window; a preview phase ("--report-sent" and the like) opens it with sample content.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    virtual void show(std::optional<std::string> previewPhase) = 0;
};

}  // namespace zorvel
