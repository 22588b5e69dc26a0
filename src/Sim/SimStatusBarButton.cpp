#include "Sim/SimStatusBarButton.hpp"

#include "Sim/World.hpp"

namespace sim {

SimStatusBarButton::SimStatusBarButton(std::shared_ptr<World> world, ItemId item)
    : world_(std::move(world)), item_(item) {}

BarItem::Button SimStatusBarButton::read() const {
    auto item = world_->menuBar().item(item_);
    return item ? item->button : BarItem::Button{};
}

void SimStatusBarButton::change(const std::function<void(BarItem::Button&)>& fn) {
    world_->menuBar().withItem(item_, [&](BarItem& item) { fn(item.button); });
}

std::string SimStatusBarButton::title() const { return read().title; }
void SimStatusBarButton::setTitle(std::string title) {
    change([&](BarItem::Button& b) { b.title = std::move(title); });
}
platform::ImageRef SimStatusBarButton::image() const { return read().image; }
void SimStatusBarButton::setImage(platform::ImageRef image) {
    change([&](BarItem::Button& b) { b.image = std::move(image); });
}
std::string SimStatusBarButton::toolTip() const { return read().toolTip; }
void SimStatusBarButton::setToolTip(std::string toolTip) {
    change([&](BarItem::Button& b) { b.toolTip = std::move(toolTip); });
}
bool SimStatusBarButton::isHidden() const { return read().hidden; }
void SimStatusBarButton::setHidden(bool hidden) {
    change([&](BarItem::Button& b) { b.hidden = hidden; });
}
bool SimStatusBarButton::isHighlighted() const { return read().highlighted; }
void SimStatusBarButton::setHighlighted(bool highlighted) {
    change([&](BarItem::Button& b) { b.highlighted = highlighted; });
}
void SimStatusBarButton::setAction(Action action) {
    change([&](BarItem::Button& b) { b.action = std::move(action); });
}

std::optional<platform::StatusItemWindow> SimStatusBarButton::window() const { return world_->menuBar().window(item_); }

}  // namespace sim
