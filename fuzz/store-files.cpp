// The four store files: whatever bytes a file holds, loading either yields a value that writes and loads
// back unchanged, or counts the file as unreadable; it never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"
#include "ZorvelCore/Settings.hpp"

namespace {

template <typename T>
void load(std::string_view bytes, const T& defaults) {
    using Store = zorvel::JSONStore<T>;
    (void)Store::mergedWithDefaults(bytes, defaults);
    auto value = Store::decodeStored(bytes, defaults);
    if (!value) return;
    const std::string written =
        zorvel::storefile::encodeFile(zorvel::encodeJson(*value, zorvel::DateForm::referenceSeconds));
    auto again = Store::decodeStored(written, defaults);
    ZORVEL_FUZZ_CHECK(again && *again == *value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    load(bytes, zorvel::Settings{});
    load(bytes, zorvel::ProfileSet{});
    load(bytes, zorvel::SectionLayout{});
    load(bytes, zorvel::TriggerSet{});
    return 0;
}
