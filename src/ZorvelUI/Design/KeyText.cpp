#include "ZorvelUI/Design/KeyText.hpp"

#include <array>
#include <utility>

#include "ZorvelCore/KeyShortcut.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::design::KeyText {

namespace {

// Modifier names as texts write them, and the glyph each is drawn as.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> modifierNames{{
    {"control", "\u2303"},
    {"ctrl", "\u2303"},
    {"option", "\u2325"},
    {"alt", "\u2325"},
    {"shift", "\u21e7"},
    {"command", "\u2318"},
    {"cmd", "\u2318"},
}};

std::string capOf(std::string_view name) {
    auto lower = unicode::lowercased(name);
    for (const auto& [word, glyph] : modifierNames)
        if (lower == word) return std::string(glyph);
    return std::string(name);
}

void appendText(std::vector<Part>& parts, std::string_view text) {
    if (text.empty()) return;
    if (!parts.empty() && !parts.back().isKeys())
        parts.back().text += text;
    else
        parts.push_back(Part{std::string(text), {}});
}

}  // namespace

std::vector<std::string> keysOf(std::string_view group) {
    std::vector<std::string> keys;
    if (group.find('+') != std::string_view::npos && group.size() > 1) {
        std::size_t start = 0;
        while (start <= group.size()) {
            auto end = group.find('+', start);
            if (end == start && end + 1 == group.size()) {
                keys.emplace_back("+");  // "command++": the plus key itself
                break;
            }
            auto name = group.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            if (!name.empty()) keys.push_back(capOf(name));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return keys;
    }
    auto glyphs = KeyShortcut::caps(group);
    if (glyphs.size() == 1) return {capOf(glyphs.front())};
    return glyphs;
}

std::vector<Part> split(std::string_view text) {
    std::vector<Part> parts;
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        auto open = text.find('{', at);
        if (open == std::string_view::npos) break;
        auto close = text.find('}', open + 1);
        auto nextOpen = text.find('{', open + 1);
        // A "{" whose group another "{" interrupts, or that never closes, is text.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            at = open + 1;
            continue;
        }
        auto keys = close > open + 1 ? keysOf(text.substr(open + 1, close - open - 1)) : std::vector<std::string>{};
        if (keys.empty()) {
            at = close + 1;
            continue;
        }
        appendText(parts, text.substr(plainStart, open - plainStart));
        parts.push_back(Part{std::string(text.substr(open, close - open + 1)), std::move(keys)});
        plainStart = at = close + 1;
    }
    appendText(parts, text.substr(plainStart));
    return parts;
}

std::string spoken(std::string_view text) {
    std::string out;
    for (const auto& part : split(text)) {
        if (!part.isKeys()) {
            out += part.text;
            continue;
        }
        for (std::size_t i = 0; i < part.keys.size(); ++i) out += (i ? " " : "") + part.keys[i];
    }
    return out;
}

}  // namespace zorvel::design::KeyText
