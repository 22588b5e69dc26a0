#pragma once

#include <optional>
#include <vector>

#include "Sim/ApplicationSpec.hpp"
#include "Sim/DisplaySpec.hpp"
#include "Sim/Faults.hpp"
#include "Sim/MacStateSpec.hpp"
#include "Sim/MenuBarSettings.hpp"
#include "Sim/ScriptStep.hpp"
#include "Sim/ThisProcessSpec.hpp"

namespace sim {

// A whole simulated Mac: displays, this process, the other applications and their items (listed left to
// right as the bar shows them), faults, the rest of the Mac's state, the app's stored state, and a script of
// events over time.
struct Scenario {
    std::vector<DisplaySpec> displays;
    std::optional<platform::DisplayId> mainDisplay;  // the primary one when absent
    MenuBarSettings menuBar;
    ThisProcessSpec thisProcess;
    std::vector<ApplicationSpec> applications;
    Faults faults;
    // Absent: the Mac's own defaults.
    std::optional<PowerSpec> power;
    std::optional<WiFiSpec> wifi;
    std::optional<FocusSpec> focus;
    std::optional<ICloudSpec> iCloud;
    StoredStateSpec stored;
    std::vector<ScriptStep> script;
    double duration = 2;  // seconds a runner lets the world run

    friend bool operator==(const Scenario&, const Scenario&) = default;
};

}  // namespace sim
