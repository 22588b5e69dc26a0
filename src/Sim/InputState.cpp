#include "Sim/InputState.hpp"

#include "Sim/World.hpp"

namespace sim {

InputState::InputState(World& world) : world_(world), quietSince_(world.loop().now() - quietBeforeStart) {}

platform::Point InputState::cursor() const {
    auto guard = world_.lock();
    return cursor_;
}

void InputState::setCursor(platform::Point global) {
    auto guard = world_.lock();
    cursor_ = global;
    world_.menuBar().pointerMoved(global);
}

bool InputState::associated() const {
    auto guard = world_.lock();
    return associated_;
}

void InputState::setAssociated(bool associated) {
    auto guard = world_.lock();
    associated_ = associated;
}

void InputState::hide() {
    auto guard = world_.lock();
    ++hideCount_;
}

void InputState::show() {
    auto guard = world_.lock();
    if (hideCount_ > 0) {
        --hideCount_;
    } else {
        ++unbalancedShows_;
    }
}

int InputState::hideCount() const {
    auto guard = world_.lock();
    return hideCount_;
}

int InputState::unbalancedShows() const {
    auto guard = world_.lock();
    return unbalancedShows_;
}

bool InputState::cursorHidden() const {
    auto guard = world_.lock();
    if (hideCount_ == 0) return false;
    auto front = world_.applications().frontmost();
    return !front || *front == world_.applications().thisProcess();
}

bool InputState::commandKeyDown() const {
    auto guard = world_.lock();
    return commandKeyDown_;
}

void InputState::setCommandKeyDown(bool down) {
    auto guard = world_.lock();
    commandKeyDown_ = down;
}

void InputState::noteInput(platform::EventType type) {
    auto guard = world_.lock();
    lastInput_[type] = world_.loop().now();
}

double InputState::secondsSince(platform::EventType type) const {
    auto guard = world_.lock();
    auto it = lastInput_.find(type);
    auto since = it == lastInput_.end() ? quietSince_ : it->second;
    return rt::toSeconds(world_.loop().now() - since);
}

}  // namespace sim
