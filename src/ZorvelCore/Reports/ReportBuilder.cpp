#include "ZorvelCore/Reports/ReportBuilder.hpp"

#include <algorithm>

#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Utf8.hpp"

namespace zorvel::ReportProblem {

namespace {

// Notes shorter than this carry nothing worth sending.
constexpr std::size_t shortestKeptDiagnostics = 64;
constexpr std::string_view ellipsis = "\xE2\x80\xA6";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text after its first n code points.
std::string_view dropFront(std::string_view text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((text[at] & 0xC0) != 0x80) {
            if (seen == n) break;
            ++seen;
        }
    }
    return text.substr(at);
}

std::string encode(std::string_view text, std::string_view appName, std::string_view installID,
                   std::string_view diagnostics, const Facts& env) {
    rt::json::Value object = {
        {"appName", std::string(appName)},   {"bundleId", env.bundleID}, {"version", env.version},
        {"build", env.build},                {"macOS", env.macOS},       {"machine", env.machine},
        {"installId", std::string(installID)}, {"text", trimmed(text)},  {"diagnostics", std::string(diagnostics)},
    };
    try {
        return rt::json::write(object);
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<std::string> stringMember(std::string_view answer, const char* key) {
    try {
        auto parsed = rt::json::parse(answer);
        if (!parsed.is_object()) return std::nullopt;
        auto found = parsed.find(key);
        if (found == parsed.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string label(std::string_view name) {
    std::string padded(name);
    padded.resize(std::max<std::size_t>(padded.size(), 10), ' ');
    return padded;
}

}  // namespace

Facts Facts::current(const platform::MainBundle& bundle, const platform::ProcessInfo& process,
                     const platform::HardwareModel& hardware) {
    auto model = hardware.modelIdentifier();
    return Facts{
        .bundleID = bundle.bundleIdentifier().value_or("unknown"),
        .version = bundle.infoValue("CFBundleShortVersionString").value_or("?"),
        .build = bundle.infoValue("CFBundleVersion").value_or("?"),
        .macOS = process.operatingSystemVersionString(),
        .machine = model && !model->empty() ? *model : "a Mac",
    };
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

namespace Builder {

std::string body(std::string_view text, std::string_view appName, std::string_view installID,
                 std::string_view diagnostics, const Facts& env) {
    std::string kept = rt::repairedUtf8(diagnostics);
    for (;;) {
        auto encoded = encode(text, appName, installID, kept, env);
        if (encoded.size() <= bodyCap || kept.empty()) return encoded;
        // Each pass drops at least a tenth, so the loop ends.
        std::size_t count = codePoints(kept);
        std::size_t over = encoded.size() - bodyAim;
        std::size_t dropped = std::min(std::max(count / 10, over), count);
        // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
        RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
        std::string next = "[" + std::string(ellipsis) + " " + std::to_string(dropped) +
                           " earlier characters trimmed to fit " + std::string(ellipsis) + "]\n";
        RT_GCC_FALSE_WARNING_ON
        next += dropFront(kept, dropped);
        kept = codePoints(next) > shortestKeptDiagnostics ? std::move(next) : std::string();
    }
}

std::optional<std::string> reportID(std::string_view answer) {
    return stringMember(answer, "id");
}

std::optional<std::string> serviceError(std::string_view answer) {
    return stringMember(answer, "error");
}

}  // namespace Builder

std::string reportText(std::string_view appName, const Facts& facts, std::string_view installID,
                       std::string_view text, std::string_view diagnostics) {
    std::string out;
    out.append(appName).append(" problem report\n");
    out += label("Version") + facts.version + " (" + facts.build + ")\n";
    out += label("macOS") + facts.macOS + "\n";
    out += label("Mac") + facts.machine + "\n";
    out += label("Install") + std::string(installID) + "\n";
    out += "\nWhat happened:\n";
    out += trimmed(text) + "\n";
    out += "\n===== diagnostics =====\n";
    out.append(diagnostics);
    return out;
}

}  // namespace zorvel::ReportProblem
