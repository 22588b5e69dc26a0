// A scenario file, written by hand or by another version: reading it fails with a scenario error or gives a
// scenario that its own file reads back unchanged.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "Sim/ScenarioFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto scenario = sim::ScenarioFile::parse(text);
        ZORVEL_FUZZ_CHECK(sim::ScenarioFile::parse(sim::ScenarioFile::write(scenario)) == scenario);
        // The main display is one of the scenario's, and no frame reaches past the points a file may name.
        ZORVEL_FUZZ_CHECK(!scenario.mainDisplay || std::ranges::any_of(scenario.displays, [&](const auto& display) {
            return display.id == *scenario.mainDisplay;
        }));
        for (const auto& display : scenario.displays)
            ZORVEL_FUZZ_CHECK(std::abs(display.frame.maxX()) <= 2 * sim::ScenarioFile::maxPoints &&
                              std::abs(display.frame.maxY()) <= 2 * sim::ScenarioFile::maxPoints);
    } catch (const sim::ScenarioError&) {
    }
    return 0;
}
