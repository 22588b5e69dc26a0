#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Accessibility.hpp"
#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"
#include "Platform/FileLocations.hpp"
#include "Platform/GlobalEventMonitors.hpp"
#include "Platform/InputActivity.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/ScreenCapture.hpp"
#include "Platform/Screens.hpp"
#include "Platform/StatusBar.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Applications.hpp"
#include "Sim/Artwork.hpp"
#include "Sim/BarInteraction.hpp"
#include "Sim/ChangeSignal.hpp"
#include "Sim/Displays.hpp"
#include "Sim/Faults.hpp"
#include "Sim/GlobalMonitors.hpp"
#include "Sim/InputState.hpp"
#include "Sim/MenuBar.hpp"
#include "Sim/MenuBarAgent.hpp"
#include "Sim/Person.hpp"
#include "Sim/Scenario.hpp"
#include "Sim/SimAccessibility.hpp"
#include "Sim/SimCursor.hpp"
#include "Sim/SimEvents.hpp"
#include "Sim/SimInputActivity.hpp"
#include "Sim/SimScreenCapture.hpp"
#include "Sim/SimStatusBar.hpp"
#include "Sim/ThisProcess.hpp"

namespace sim {

// The simulated Mac, menu-bar side: displays, applications with their status items, the bar's layout, the
// person, and the files under a real folder. Everything runs on the given loop's clock. Its platform services
// keep the world alive while anyone holds them. Other simulated services compose with it through loop(),
// fileRoot() and applications().
class World : public std::enable_shared_from_this<World> {
public:
    // The home of the simulated Mac is fileRoot; the scenario's script is scheduled from now on.
    static std::shared_ptr<World> create(rt::MainLoop& loop, std::filesystem::path fileRoot,
                                         const Scenario& scenario);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    rt::MainLoop& loop() const { return loop_; }
    const std::filesystem::path& fileRoot() const { return fileRoot_; }
    std::weak_ptr<World> weak() { return weak_from_this(); }
    // One lock for all of the world's state: platform calls arrive from worker threads in the running app.
    std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex_); }

    // Moves on, and tells its subscribers, when anything the Mac shows changes: its displays, the applications
    // and which is in front, the bar and its items, an open menu, the bar coming down, Accessibility trust.
    ChangeSignal& changes() { return changes_; }
    const ChangeSignal& changes() const { return changes_; }
    Faults& faults() { return faults_; }
    const Faults& faults() const { return faults_; }
    Displays& displays() { return displays_; }
    const Displays& displays() const { return displays_; }
    Applications& applications() { return applications_; }
    const Applications& applications() const { return applications_; }
    MenuBar& menuBar() { return menuBar_; }
    const MenuBar& menuBar() const { return menuBar_; }
    const MenuBarAgent& menuBarAgent() const { return menuBarAgent_; }
    // From OS 27 on the menu-bar agent draws the bar, one per display.
    bool barDrawnByAgent() const { return thisProcess_.blueprint().osVersion.majorVersion >= 27; }
    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    BarInteraction& interaction() { return interaction_; }
    const BarInteraction& interaction() const { return interaction_; }
    Person& person() { return person_; }
    GlobalMonitors& globalMonitors() { return globalMonitors_; }
    SimAccessibility& accessibility() { return accessibility_; }
    SimScreenCapture& capture() { return capture_; }
    const ThisProcess& thisProcess() const { return thisProcess_; }

    // Script steps that wait for a moment instead of a time (ScriptPlayer arms them). The parts of the world
    // where a moment happens notice it; the steps waiting for it run right there, once each.
    void awaitMoment(Moment moment, ScriptStep::Action action);

    // Turns the menu-bar agent's faults; the bars are drawn again.
    void setAgentFaults(AgentFaults faults);
    // How applications' icons and items' glyphs are drawn from now on; the icons are drawn again.
    void setArtwork(Artwork artwork);
    const Artwork& artwork() const { return artwork_; }
    // What "killall MenuBarAgent" does: the agent quits, its lost items are found again, and it runs again,
    // under a new process id, after the faults' restartTakes, laying the bar out afresh (MenuBar::
    // seatEveryItemAgain). False when no agent was running.
    bool restartMenuBarAgent();
    void notice(Moment moment);

    // The platform services, for the code under test.
    std::shared_ptr<platform::Screens> screens() { return share(displays_); }
    std::shared_ptr<platform::Workspace> workspace() { return share(applications_); }
    std::shared_ptr<platform::StatusBar> statusBar() { return share(statusBar_); }
    std::shared_ptr<platform::Accessibility> accessibilityService() { return share(accessibility_); }
    std::shared_ptr<platform::Events> events() { return share(events_); }
    std::shared_ptr<platform::Cursor> cursor() { return share(cursor_); }
    std::shared_ptr<platform::GlobalEventMonitors> eventMonitors() { return share(globalMonitors_); }
    std::shared_ptr<platform::InputActivity> inputActivity() { return share(inputActivity_); }
    std::shared_ptr<platform::ScreenCapture> screenCapture() { return share(capture_); }
    std::shared_ptr<platform::ProcessInfo> processInfo() { return share(thisProcess_); }
    std::shared_ptr<platform::MainBundle> mainBundle() { return share(thisProcess_); }
    std::shared_ptr<platform::FileLocations> fileLocations() { return share(thisProcess_); }

private:
    World(rt::MainLoop& loop, std::filesystem::path fileRoot, const Scenario& scenario);
    void build(const Scenario& scenario);
    void restoreStoredState(const StoredStateSpec& stored);

    template <typename Service>
    std::shared_ptr<Service> share(Service& service) {
        return std::shared_ptr<Service>(shared_from_this(), &service);
    }

    rt::MainLoop& loop_;
    std::filesystem::path fileRoot_;
    mutable std::recursive_mutex mutex_;
    Artwork artwork_;
    ChangeSignal changes_;
    Faults faults_;
    Displays displays_;
    Applications applications_;
    MenuBar menuBar_;
    MenuBarAgent menuBarAgent_;
    InputState input_;
    BarInteraction interaction_;
    Person person_;
    GlobalMonitors globalMonitors_;
    ThisProcess thisProcess_;
    SimStatusBar statusBar_;
    SimAccessibility accessibility_;
    SimEvents events_;
    SimCursor cursor_;
    SimInputActivity inputActivity_;
    SimScreenCapture capture_;
    std::vector<std::pair<Moment, ScriptStep::Action>> awaitingMoments_;
};

}  // namespace sim
