#include "Sim/SimCursor.hpp"

#include "Sim/World.hpp"

namespace sim {

SimCursor::SimCursor(World& world) : world_(world) {}

std::optional<platform::Point> SimCursor::location() const {
    auto guard = world_.lock();
    if (world_.faults().cursorLocationUnreadable) return std::nullopt;
    return world_.input().cursor();
}

void SimCursor::warp(platform::Point to) { world_.input().setCursor(to); }
void SimCursor::hide() { world_.input().hide(); }
void SimCursor::show() { world_.input().show(); }
void SimCursor::associateMouseAndCursor(bool associated) { world_.input().setAssociated(associated); }

}  // namespace sim
