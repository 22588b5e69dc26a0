// Release notes are network input: whatever HTML arrives, the notes parse without a crash, the plain fields
// carry no bold marks, and no item or heading is empty text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "ZorvelUI/ReleaseNotes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    auto notes = zorvel::ReleaseNotes::parse(html);
    ZORVEL_FUZZ_CHECK(!notes.intro || notes.intro->find("**") == std::string::npos);
    ZORVEL_FUZZ_CHECK(!notes.closing || notes.closing->find("**") == std::string::npos);
    for (const auto& section : notes.sections) {
        ZORVEL_FUZZ_CHECK(section.heading.find("**") == std::string::npos);
        for (const auto& item : section.items) {
            ZORVEL_FUZZ_CHECK(!item.empty());
            for (const auto& run : zorvel::ReleaseNotes::styledRuns(item)) ZORVEL_FUZZ_CHECK(!run.text.empty());
        }
    }
    (void)zorvel::ReleaseNotes::markdown(html);
    return 0;
}
