#include "ZorvelCore/Reports/ReportDiagnostics.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "MenuBarEngine/ReconcileRecords.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Utf8.hpp"

namespace zorvel::ReportDiagnostics {

namespace {

using rt::json::Value;
using ReconcileRecords::driftPrefix;

// Deeper texts are refused before the recursive walk; no writer of ours nests anywhere near this.
constexpr std::size_t deepestNesting = 256;
constexpr std::size_t keptLogLines = 300;

constexpr std::array<std::string_view, 7> titleKeys = {"title", "ssid", "network", "device", "label", "help",
                                                       "display"};
// The engines write other apps' bundle identifiers and names under these; they name what the person runs.
constexpr std::array<std::string_view, 9> identityKeys = {"bundleid", "item",       "name",       "unmovable", "what",
                                                          "misplaced", "outoforder", "revealdrift", "givenup"};

constexpr std::array<std::string_view, 4> reportedFiles = {"diagnostics.json", "events.jsonl",
                                                           "reconcile-log.jsonl", "triggers-log.jsonl"};

// Whether the key is one of these lower-case keys, in any case.
template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::any_of(keys, [&](std::string_view candidate) {
        return std::ranges::equal(key, candidate, [&](char a, char b) { return lower(a) == b; });
    });
}

// What a member's value becomes in the report; none when it is kept (and scrubbed itself).
std::optional<std::string> blanked(const std::string& key, const Value& value) {
    if (isOneOf(key, titleKeys)) return std::string(titleNotSent);
    if (isOneOf(key, identityKeys)) return std::string(appNotSent);
    // A drift run's trigger names the drifted apps after its kind, and a drift record's items name them alone.
    if (key == "trigger" && value.is_string() && value.get_ref<const std::string&>().starts_with(driftPrefix))
        return std::string(driftPrefix) + std::string(appsNotSent);
    if (key == "items" && value.is_string()) return std::string(appsNotSent);
    return std::nullopt;
}

// The last non-empty piece of a key cut at every "-" ("item-" itself gives "item").
std::string_view lastPiece(std::string_view key) {
    while (!key.empty() && key.back() == '-') key.remove_suffix(1);
    auto dash = key.rfind('-');
    return dash == std::string_view::npos ? key : key.substr(dash + 1);
}

// Scrubs in place, so a large snapshot is not copied; an object is built anew only where an "item-" key is
// renamed.
void scrub(Value& value) {
    if (value.is_array()) {
        for (auto& element : value) scrub(element);
        return;
    }
    if (!value.is_object()) return;
    bool renames = false;
    for (const auto& member : value.items()) renames = renames || member.key().starts_with("item-");
    if (!renames) {
        for (auto& [key, member] : value.items()) {
            if (auto blank = blanked(key, member)) member = std::move(*blank);
            else scrub(member);
        }
        return;
    }
    Value out = Value::object();
    for (auto& [key, member] : value.items()) {
        std::string newKey = key;
        if (key.starts_with("item-"))
            newKey = "item-" + std::to_string(out.size()) + "-" + std::string(lastPiece(key));
        if (auto blank = blanked(key, member)) {
            out[newKey] = std::move(*blank);
        } else {
            scrub(member);
            out[newKey] = std::move(member);
        }
    }
    value = std::move(out);
}

std::string section(const std::filesystem::path& file, std::string_view name) {
    auto text = rt::files::read(file);
    if (!text || !rt::isValidUtf8(*text)) return "(none)";
    if (name.ends_with(".json")) return withoutTitles(*text);
    std::deque<std::string_view> lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        auto line = rest.substr(0, end);
        if (!line.empty()) {
            lines.push_back(line);
            if (lines.size() > keptLogLines) lines.pop_front();
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    std::string body;
    for (const auto& line : lines) {
        if (!body.empty()) body += '\n';
        body += withoutTitles(line);
    }
    return body;
}

}  // namespace

std::string withoutTitles(std::string_view line) {
    try {
        auto parsed = rt::json::parse(line);
        if (!parsed.is_object() && !parsed.is_array()) return std::string(unparseableLine);
        if (rt::json::nestingDepth(parsed) > deepestNesting) return std::string(unparseableLine);
        scrub(parsed);
        return rt::repairedUtf8(rt::json::write(parsed));
    } catch (const std::exception&) {
        return std::string(unparseableLine);
    }
}

std::string snapshot(const std::filesystem::path& dataFolder, bool trusted) {
    std::string text = std::string("Trusted   ") + (trusted ? "true" : "false") + "\n";
    for (auto name : reportedFiles) {
        text += "\n===== ";
        text += name;
        text += " =====\n";
        text += section(dataFolder / name, name);
        text += '\n';
    }
    return text;
}

}  // namespace zorvel::ReportDiagnostics
