// Bytes under the iCloud key, written by any Mac or version: reading classifies them, a push never writes
// over what cannot be read, and a readable bundle travels unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RoundTrip.hpp"
#include "ZorvelCore/CloudSync.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto bundle = zorvel::SyncedBundle::decode(bytes);
        ZORVEL_FUZZ_CHECK(zorvel::SyncedBundle::decode(bundle.encoded()) == bundle);
    } catch (const rt::json::DecodeError&) {
    }

    auto store = zorvel::UbiquitousStore::inMemory(true);
    store.set(bytes, zorvel::CloudSync::key);
    auto sync = zorvel::CloudSync::make(store);
    const auto remote = sync->read();
    const zorvel::SyncedBundle local(rt::Date{0}, "fuzz", "Fuzz", zorvel::SyncedSettings{}, {}, {}, {});
    const auto result = sync->push(local);
    if (remote.kind == zorvel::CloudSync::Remote::Kind::newer) {
        ZORVEL_FUZZ_CHECK(result == zorvel::CloudSync::PushResult::refusedNewer);
        ZORVEL_FUZZ_CHECK(store.data(zorvel::CloudSync::key) == bytes);
    }
    return 0;
}
