// A scenario file, written by hand or by another version: reading it fails with a scenario error or gives a
// scenario that its own file reads back unchanged.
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
    } catch (const sim::ScenarioError&) {
    }
    return 0;
}
