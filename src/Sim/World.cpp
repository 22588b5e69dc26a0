#include "Sim/World.hpp"

#include <system_error>

#include "Platform/FileLocations.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/ScriptPlayer.hpp"

namespace sim {

World::World(rt::MainLoop& loop, std::filesystem::path fileRoot, const Scenario& scenario)
    : loop_(loop),
      fileRoot_(std::move(fileRoot)),
      changes_(loop),
      faults_(scenario.faults),
      displays_(*this),
      applications_(*this),
      menuBar_(*this),
      menuBarAgent_(*this),
      input_(*this),
      interaction_(*this),
      person_(*this),
      globalMonitors_(*this),
      thisProcess_(*this, scenario.thisProcess),
      statusBar_(*this),
      accessibility_(*this),
      events_(*this),
      cursor_(*this),
      inputActivity_(*this),
      capture_(*this) {}

std::shared_ptr<World> World::create(rt::MainLoop& loop, std::filesystem::path fileRoot, const Scenario& scenario) {
    std::shared_ptr<World> world(new World(loop, std::move(fileRoot), scenario));
    world->build(scenario);
    return world;
}

void World::build(const Scenario& scenario) {
    auto guard = lock();
    // A Mac home has these from the start.
    for (const auto* folder :
         {"Library/Application Support", "Applications", "Desktop", "Documents", "Downloads", ".Trash"}) {
        std::error_code ignored;
        std::filesystem::create_directories(fileRoot_ / folder, ignored);
    }
    for (const auto& display : scenario.displays) displays_.add(display);
    if (scenario.mainDisplay) displays_.setMain(*scenario.mainDisplay);
    menuBar_.configure(scenario.menuBar);
    for (const auto& app : scenario.applications) applications_.add(app, true);
    if (barDrawnByAgent() && !applications_.application(std::string(MenuBarAgent::bundleIdentifier))) {
        ApplicationSpec agent;
        agent.bundleIdentifier = std::string(MenuBarAgent::bundleIdentifier);
        agent.name = "MenuBarAgent";
        agent.system = true;
        agent.activationPolicy = platform::ActivationPolicy::prohibited;
        applications_.add(agent, true);
    }

    const auto& self = scenario.thisProcess;
    ApplicationSpec thisApp;
    thisApp.bundleIdentifier = self.bundleIdentifier;
    thisApp.name = self.name;
    thisApp.activationPolicy = platform::ActivationPolicy::accessory;
    applications_.addThisProcess(thisApp);
    restoreStoredState(scenario.stored);

    if (auto main = displays_.mainDisplay()) {
        auto frame = toGlobal(main->frame, displays_.primaryDisplayHeight());
        input_.setCursor({frame.midX(), frame.midY()});
    }
    ScriptPlayer::schedule(*this, scenario.script);
}

void World::setArtwork(Artwork artwork) {
    auto guard = lock();
    artwork_ = std::move(artwork);
    applications_.redrawIcons();
    changes_.changed();
}

void World::restoreStoredState(const StoredStateSpec& stored) {
    if (!stored.files.empty()) {
        const auto folder = platform::zorvelDataFolder(thisProcess_);
        for (const auto& [name, contents] : stored.files) {
            rt::files::writeAtomically(folder / name, rt::json::write(contents, rt::json::Style::pretty));
        }
    }
    for (const auto& [autosaveName, offset] : stored.rememberedPositions) {
        menuBar_.setRememberedPosition(thisProcess_.blueprint().bundleIdentifier, autosaveName, offset);
    }
    for (const auto& [autosaveName, policy] : stored.dragPolicies) {
        menuBar_.setDragPolicy(thisProcess_.blueprint().bundleIdentifier, autosaveName, policy);
    }
}

void World::setAgentFaults(AgentFaults faults) {
    auto guard = lock();
    faults_.agent = std::move(faults);
    menuBar_.agentFaultsChanged();
}

bool World::restartMenuBarAgent() {
    auto guard = lock();
    const std::string agent(MenuBarAgent::bundleIdentifier);
    if (!barDrawnByAgent() || !menuBarAgent_.pid()) return false;
    applications_.quit(agent);
    faults_.agent.lostApplications.clear();
    menuBar_.agentFaultsChanged();
    loop_.schedule(faults_.agent.restartTakes, [weak = weak_from_this(), agent] {
        if (auto world = weak.lock()) {
            auto guard = world->lock();
            world->menuBar_.seatEveryItemAgain();
            world->applications_.launch(agent);
        }
    });
    return true;
}

void World::awaitMoment(Moment moment, ScriptStep::Action action) {
    auto guard = lock();
    awaitingMoments_.emplace_back(moment, std::move(action));
}

void World::notice(Moment moment) {
    auto guard = lock();
    std::vector<ScriptStep::Action> due;
    std::erase_if(awaitingMoments_, [&](auto& awaiting) {
        if (awaiting.first != moment) return false;
        due.push_back(std::move(awaiting.second));
        return true;
    });
    for (const auto& action : due) ScriptPlayer::perform(*this, action);
}

}  // namespace sim
