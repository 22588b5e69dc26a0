// The Settings pane kept across an update's relaunch: whatever the file holds, a receipt read from it is
// one that writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "ZorvelUI/SettingsUpdateResume.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const rt::Date now{800000000};
    auto receipt = zorvel::SettingsUpdateResume::decode(bytes, now);
    if (!receipt) return 0;
    ZORVEL_FUZZ_CHECK(!receipt->pane.empty());
    ZORVEL_FUZZ_CHECK(receipt->writtenAt <= now);
    auto again = zorvel::SettingsUpdateResume::decode(zorvel::SettingsUpdateResume::encode(*receipt), now);
    ZORVEL_FUZZ_CHECK(again && again->pane == receipt->pane);
    return 0;
}
