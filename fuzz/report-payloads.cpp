// What a problem report reads from outside: the data folder's log lines (any writer, any state) and the
// service's answer. Whatever arrives, the scrub gives valid UTF-8 that is either the unparseable marker or
// compact JSON with no title or app value left, and reading the answer never throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "RoundTrip.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Utf8.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"

namespace {

namespace diagnostics = zorvel::ReportDiagnostics;

// No member of a scrubbed value keeps a value under a key that must be blanked.
bool blankedEverywhere(const rt::json::Value& value) {
    if (value.is_array()) {
        for (const auto& element : value)
            if (!blankedEverywhere(element)) return false;
        return true;
    }
    if (!value.is_object()) return true;
    for (const auto& [key, member] : value.items()) {
        std::string lower;
        for (char c : key) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const bool title = lower == "title" || lower == "ssid" || lower == "network" || lower == "device" ||
                           lower == "label" || lower == "help" || lower == "display";
        if (title && member != std::string(diagnostics::titleNotSent)) return false;
        // A drift run's apps, after its kind or alone.
        if (key == "trigger" && member.is_string() && member.get<std::string>().starts_with("drift:") &&
            member != "drift:" + std::string(diagnostics::appsNotSent))
            return false;
        if (key == "items" && member.is_string() && member != std::string(diagnostics::appsNotSent)) return false;
        if (key.starts_with("item-") && key.find('-', 5) == std::string::npos) return false;
        if (!blankedEverywhere(member)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto scrubbed = diagnostics::withoutTitles(text);
    ZORVEL_FUZZ_CHECK(rt::isValidUtf8(scrubbed));
    if (scrubbed != diagnostics::unparseableLine) {
        auto again = rt::json::parse(scrubbed);
        ZORVEL_FUZZ_CHECK(again.is_object() || again.is_array());
        ZORVEL_FUZZ_CHECK(blankedEverywhere(again));
    }
    (void)zorvel::ReportProblem::Builder::reportID(text);
    (void)zorvel::ReportProblem::Builder::serviceError(text);
    return 0;
}
