#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Scenario.hpp"
#include "Sim/World.hpp"
#include "Support/TemporaryFolder.hpp"

namespace platform {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
}
}  // namespace platform

namespace simtest {

sim::ApplicationSpec appWithItems(const std::string& bundleIdentifier, std::vector<double> lengths);

// A small Mac: one 1000 x 600 display with a 24-point bar, applications "com.a" (20), "com.b" (30), "com.c"
// (40) left to right and the system's "com.apple.controlcenter" (50) at the right end. Its items stand with no
// gap between them (a Mac stands them 16 apart), which keeps every frame plain arithmetic:
//   a 860-880, b 880-910, c 910-950, control center 950-1000.
sim::Scenario smallMac();

// The small Mac with "com.late" (one 30-point item) installed but not yet running.
sim::Scenario smallMacWithLateApp();

class SimTest : public ::testing::Test {
protected:
    void start(const sim::Scenario& scenario = smallMac());

    // Frame (screen space) of an application's first item, by application key.
    platform::Rect frameOf(const std::string& app, std::size_t index = 0) const;
    sim::ItemId itemOf(const std::string& app, std::size_t index = 0) const;
    // Application keys of the seated items, left to right (this process's items as "self").
    std::vector<std::string> order() const;

    // A Command-drag posted the way synthesized input does it, sleeping the worker's way between events.
    void postCommandDrag(platform::Point from, platform::Point to, rt::Duration hold = rt::milliseconds(30),
                         bool commandKey = false);
    void postClick(platform::Point at, platform::MouseButton button, platform::EventFlags flags = 0);

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder root;
    std::shared_ptr<sim::World> world;
};

}  // namespace simtest
