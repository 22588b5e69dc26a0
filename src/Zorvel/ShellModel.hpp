#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Runtime/Task.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Settings.hpp"
#include "Zorvel/UpdateModel.hpp"

namespace zorvel {

// What the app shell uses of the app model. The app model implements it; tests hand the shell a stand-in.
// Main loop only.
class ShellModel {
public:
    virtual ~ShellModel() = default;

    // Loads the stores, subscribes to the engine, applies the layout and starts the engine.
    virtual rt::Task<void> start() = 0;

    virtual const Settings& settings() const = 0;
    virtual const ProfileSet& profiles() const = 0;

    // The Settings pane the Settings window switches to when it next looks.
    virtual std::optional<std::string> pendingSettingsPane() const = 0;
    virtual void setPendingSettingsPane(std::optional<std::string> pane) = 0;

    // Roles whose hot key could not be registered: "reveal", "search", "item:KEY", "profile:UUID".
    virtual std::set<std::string> shortcutProblems() const = 0;
    virtual void setShortcutProblems(std::set<std::string> problems) = 0;

    virtual void setOnShortcutsChanged(std::function<void()> callback) = 0;
    virtual void setOnDockPresenceChanged(std::function<void(bool)> callback) = 0;
    virtual void setOnReplayOnboarding(std::function<void()> callback) = 0;
    virtual std::function<void()> onReplayOnboarding() const = 0;

    virtual void toggleReveal() = 0;
    virtual bool sortMyBar() = 0;
    virtual void switchToProfile(const rt::Uuid& id) = 0;
    virtual void activateItem(const std::string& stableKey) = 0;
    virtual bool secondaryBarEnabled() const = 0;
    virtual void toggleSecondaryBar(bool includeAlwaysHidden) = 0;
    // The display text of the reveal shortcut, which the status menu's header shows.
    virtual std::string menuStatusHotkey() const = 0;
    virtual void declineMoveToApplications() = 0;
    // The same model as the update side uses it.
    virtual std::shared_ptr<UpdateModel> updateModel() = 0;
    virtual void flushStoresForTermination(double timeoutSeconds) = 0;
};

}  // namespace zorvel
