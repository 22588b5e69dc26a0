// An export file chosen by the user: decoding either refuses it with an error or yields a bundle that
// exports and imports again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "ZorvelCore/SettingsBundle.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto bundle = zorvel::SettingsBundle::decode(bytes);
        ZORVEL_FUZZ_CHECK(zorvel::SettingsBundle::decode(bundle.encoded()) == bundle);
    } catch (const rt::json::DecodeError&) {
    } catch (const zorvel::SettingsBundle::ImportError&) {
    }
    return 0;
}
