#include "Sim/ScriptPlayer.hpp"

#include <stdexcept>

#include "Runtime/SpawnFor.hpp"
#include "Sim/World.hpp"

namespace sim {

namespace {

template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

void setItemLength(World& world, const ScriptStep::SetItemLength& step) {
    auto pid = world.applications().pidOf(step.app);
    if (!pid) throw std::invalid_argument("application " + step.app + " is not running");
    auto items = world.menuBar().itemsOf(*pid);
    if (step.item >= items.size()) {
        throw std::invalid_argument("application " + step.app + " has no item " + std::to_string(step.item));
    }
    world.menuBar().setLength(items[step.item], step.length);
}

}  // namespace

void ScriptPlayer::schedule(World& world, const std::vector<ScriptStep>& script) {
    for (const auto& step : script) {
        // Waiting from the start: armed at once, so that a moment before the loop first turns counts too.
        if (step.when && step.at == 0) {
            world.awaitMoment(*step.when, step.action);
            continue;
        }
        rt::scheduleFor(world.loop(), rt::seconds(step.at), world.weak(),
                        [when = step.when, action = step.action](World& world) {
                            if (when) {
                                world.awaitMoment(*when, action);
                            } else {
                                perform(world, action);
                            }
                        });
    }
}

void ScriptPlayer::perform(World& world, const ScriptStep::Action& action) {
    using S = ScriptStep;
    std::visit(Overloaded{
                   [&](const S::MoveMouse& a) { world.person().moveMouse(a.to); },
                   [&](const S::Click& a) { world.person().clickAt(a.at, a.button, a.flags); },
                   [&](const S::CommandDrag& a) { world.person().commandDrag(a.from, a.to, rt::seconds(a.hold)); },
                   [&](const S::KeyPress& a) { world.person().pressKey(a.key, a.flags); },
                   [&](const S::Scroll&) { world.person().scroll(); },
                   [&](const S::Launch& a) { world.applications().launch(a.app); },
                   [&](const S::Quit& a) { world.applications().quit(a.app); },
                   [&](const S::Activate& a) { world.applications().activate(a.app); },
                   [&](const S::SetHung& a) { world.applications().setHung(a.app, a.hung); },
                   [&](const S::SetItemLength& a) { setItemLength(world, a); },
                   [&](const S::AddDisplay& a) { world.displays().add(a.display); },
                   [&](const S::RemoveDisplay& a) { world.displays().remove(a.id); },
                   [&](const S::SetDisplayFrame& a) { world.displays().setFrame(a.id, a.frame); },
                   [&](const S::SetMainDisplay& a) { world.displays().setMain(a.id); },
                   [&](const S::SetAutoHide& a) { world.displays().setMenuBarAutoHide(a.on); },
                   [&](const S::SetTrusted& a) {
                       auto guard = world.lock();
                       world.faults().accessibilityUntrusted = !a.trusted;
                       world.changes().changed();
                   },
                   [&](const S::SetCaptureAllowed& a) {
                       auto guard = world.lock();
                       world.faults().captureDenied = !a.allowed;
                   },
                   [&](const S::SetAgentFaults& a) { world.setAgentFaults(a.faults); },
                   [&](const S::RestartMenuBarAgent&) { world.restartMenuBarAgent(); },
               },
               action);
}

}  // namespace sim
