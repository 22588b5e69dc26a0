#include "Sim/BarInteraction.hpp"

#include <cmath>

#include "Sim/World.hpp"

namespace sim {

using platform::EventType;

BarInteraction::BarInteraction(World& world) : world_(world) {}

void BarInteraction::handle(const platform::Event& event) {
    auto guard = world_.lock();
    switch (event.type) {
        case EventType::keyDown:
        case EventType::keyUp:
            if (event.keyCode == platform::keyCodes::command) {
                world_.input().setCommandKeyDown(event.type == EventType::keyDown);
            }
            // The open menu has the keyboard: Escape closes it.
            if (event.type == EventType::keyDown && event.keyCode == platform::keyCodes::escape) setOpenMenu(std::nullopt);
            break;
        case EventType::flagsChanged:
            world_.input().setCommandKeyDown(event.hasFlags(platform::eventFlags::command));
            break;
        case EventType::leftMouseDown:
        case EventType::rightMouseDown:
            pressed(event);
            break;
        case EventType::leftMouseDragged:
            dragged();
            break;
        case EventType::leftMouseUp:
        case EventType::rightMouseUp:
            released(event);
            break;
        default:
            break;
    }
}

void BarInteraction::pressed(const platform::Event& event) {
    Press press;
    press.button = event.type == EventType::rightMouseDown ? platform::MouseButton::right : platform::MouseButton::left;
    press.at = event.location;
    press.time = world_.loop().now();
    press.flags = event.flags;
    press.hit = world_.menuBar().hitTest(event.location);
    press.commandDrag = press.button == platform::MouseButton::left && event.hasFlags(platform::eventFlags::command);
    press.commandKeyHeld = world_.input().commandKeyDown();
    if (press.commandDrag && press.hit) {
        auto item = world_.menuBar().item(press.hit->id);
        using Kind = DragPolicy::Kind;
        auto kind = item ? item->blueprint.policy.kind : Kind::neverMovable;
        if (press.hit->system || kind == Kind::neverMovable) {
            press.grab = Grab::refused;
        } else if (kind == Kind::slowGesture) {
            press.grab = Grab::pending;
        } else {
            press.grab = Grab::grabbed;
        }
    }
    press_ = press;
    if (press.commandDrag && press.hit) world_.notice(Moment::dragStarts);
}

void BarInteraction::decidePendingGrab() {
    if (!press_ || press_->grab != Grab::pending) return;
    auto item = world_.menuBar().item(press_->hit->id);
    bool held = item && world_.loop().now() - press_->time >= item->blueprint.policy.minimumHold;
    press_->grab = held || press_->commandKeyHeld ? Grab::grabbed : Grab::refused;
}

void BarInteraction::dragged() { decidePendingGrab(); }

std::optional<BarInteraction::Held> BarInteraction::held() const {
    auto guard = world_.lock();
    if (!press_ || !press_->commandDrag || press_->grab != Grab::grabbed || !press_->hit) return std::nullopt;
    return Held{press_->hit->id, press_->hit->globalFrame, press_->at};
}

void BarInteraction::released(const platform::Event& event) {
    if (!press_) return;
    auto press = *press_;
    bool rightUp = event.type == EventType::rightMouseUp;
    if (rightUp != (press.button == platform::MouseButton::right)) return;
    decidePendingGrab();
    press = *press_;
    press_.reset();
    if (press.commandDrag) {
        finishDrag(press, event);
    } else {
        finishClick(press, event);
    }
}

void BarInteraction::finishDrag(const Press& press, const platform::Event& up) {
    if (!press.hit) return;
    DragRecord record{press.hit->id, press.at.x, up.location.x, DragRecord::Outcome::refused};
    bool stillThere = world_.menuBar().item(press.hit->id).has_value();
    if (press.grab == Grab::grabbed && stillThere) {
        auto kind = world_.menuBar().item(press.hit->id)->blueprint.policy.kind;
        if (std::abs(up.location.x - press.at.x) < world_.menuBar().settings().minimumDragTravel) {
            record.outcome = DragRecord::Outcome::tooShort;
        } else if (kind == DragPolicy::Kind::snapsBack) {
            record.outcome = DragRecord::Outcome::snappedBack;
        } else {
            record.outcome = DragRecord::Outcome::moved;
            world_.menuBar().moveItem(press.hit->id, up.location);
        }
    }
    drags_.push_back(record);
}

void BarInteraction::finishClick(const Press& press, const platform::Event& up) {
    ClickRecord record;
    record.button = press.button;
    record.flags = press.flags;
    record.position = press.at;
    record.at = press.time;
    if (press.hit) {
        record.item = press.hit->id;
        record.owner = press.hit->owner;
    }
    clicks_.push_back(record);
    if (!press.hit) {
        setOpenMenu(std::nullopt);
        return;
    }
    if (press.hit->owner != world_.applications().thisProcess()) {
        // A click on the item whose menu is open closes it.
        setOpenMenu(openMenu_ == press.hit->id ? std::nullopt : std::optional(press.hit->id), press.at);
        return;
    }
    setOpenMenu(std::nullopt);
    auto item = world_.menuBar().item(press.hit->id);
    if (!item || !item->button.action) return;
    auto event = up;
    event.button = press.button;
    world_.loop().post([action = item->button.action, event] { action(event); });
}

void BarInteraction::pressedInAWindow() {
    auto guard = world_.lock();
    setOpenMenu(std::nullopt);
}

void BarInteraction::setOpenMenu(std::optional<ItemId> item, platform::Point clickedAt) {
    if (openMenu_ == item) return;
    openMenu_ = item;
    openMenuClickedAt_ = clickedAt;
    world_.changes().changed();
}

std::vector<ClickRecord> BarInteraction::clicks() const {
    auto guard = world_.lock();
    return clicks_;
}

std::vector<DragRecord> BarInteraction::drags() const {
    auto guard = world_.lock();
    return drags_;
}

std::optional<ItemId> BarInteraction::openMenu() const {
    auto guard = world_.lock();
    return openMenu_;
}

std::optional<platform::Point> BarInteraction::openMenuClickedAt() const {
    auto guard = world_.lock();
    return openMenu_ ? std::optional(openMenuClickedAt_) : std::nullopt;
}

void BarInteraction::clearRecords() {
    auto guard = world_.lock();
    clicks_.clear();
    drags_.clear();
}

}  // namespace sim
