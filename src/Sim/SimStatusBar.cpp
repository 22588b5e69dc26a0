#include "Sim/SimStatusBar.hpp"

#include "Sim/SimStatusItem.hpp"
#include "Sim/World.hpp"

namespace sim {

SimStatusBar::SimStatusBar(World& world) : world_(world) {}

std::shared_ptr<platform::StatusItem> SimStatusBar::statusItem(double length) {
    StatusItemSpec blueprint;
    blueprint.length = length;
    blueprint.glyphColor = 0;  // draws its button's image
    auto id = world_.menuBar().addItem(world_.applications().thisProcess(), blueprint, false);
    return std::make_shared<SimStatusItem>(world_.shared_from_this(), id);
}

void SimStatusBar::removeStatusItem(const std::shared_ptr<platform::StatusItem>& item) {
    if (auto* ours = dynamic_cast<SimStatusItem*>(item.get())) ours->remove();
}

double SimStatusBar::thickness() const { return world_.menuBar().thickness(); }

}  // namespace sim
