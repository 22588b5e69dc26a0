#include "Sim/SimStatusItem.hpp"

#include "Sim/World.hpp"

namespace sim {

SimStatusItem::SimStatusItem(std::shared_ptr<World> world, ItemId item)
    : world_(std::move(world)), item_(item), button_(std::make_shared<SimStatusBarButton>(world_, item)) {}

SimStatusItem::~SimStatusItem() { remove(); }

double SimStatusItem::length() const {
    auto item = world_->menuBar().item(item_);
    return item ? item->length : 0;
}

void SimStatusItem::setLength(double length) { world_->menuBar().setLength(item_, length); }

std::string SimStatusItem::autosaveName() const {
    auto item = world_->menuBar().item(item_);
    return item ? item->autosaveName : "";
}

void SimStatusItem::setAutosaveName(std::string name) { world_->menuBar().setAutosaveName(item_, std::move(name)); }

std::shared_ptr<platform::StatusBarButton> SimStatusItem::button() const { return button_; }

void SimStatusItem::remove() { world_->menuBar().removeItem(item_); }

}  // namespace sim
