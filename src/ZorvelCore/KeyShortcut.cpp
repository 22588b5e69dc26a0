#include "ZorvelCore/KeyShortcut.hpp"

#include <algorithm>
#include <map>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

const std::map<std::uint16_t, std::string_view>& keyNames() {
    static const std::map<std::uint16_t, std::string_view> names = [] {
        std::map<std::uint16_t, std::string_view> table;
        auto run = [&table](std::uint16_t first, std::initializer_list<std::string_view> list) {
            for (auto name : list) table.emplace(first++, name);
        };
        run(0, {"A", "S", "D", "F", "H", "G", "Z", "X", "C", "V"});
        run(11, {"B", "Q", "W", "E", "R", "Y", "T"});
        run(18, {"1", "2", "3", "4", "6", "5", "=", "9", "7", "-", "8", "0"});
        run(30, {"]", "O", "U", "[", "I", "P"});
        run(37, {"L", "J", "'", "K", ";", "\\", ",", "/", "N", "M", "."});
        table.emplace(50, "`");
        table.emplace(36, "\u21a9");
        table.emplace(48, "\u21e5");
        table.emplace(49, "Space");
        table.emplace(51, "\u232b");
        table.emplace(53, "\u238b");
        run(123, {"\u2190", "\u2192", "\u2193", "\u2191"});
        const std::uint16_t functionKeys[] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};
        static const std::string_view functionNames[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                         "F7", "F8", "F9", "F10", "F11", "F12"};
        for (std::size_t i = 0; i < std::size(functionKeys); ++i)
            table.emplace(functionKeys[i], functionNames[i]);
        return table;
    }();
    return names;
}

}  // namespace

std::string KeyShortcut::keyName(std::uint16_t code) {
    const auto& names = keyNames();
    if (auto it = names.find(code); it != names.end()) return std::string(it->second);
    return "key " + std::to_string(code);
}

std::string KeyShortcut::display() const {
    static constexpr std::uint64_t bits[] = {control, option, shift, command};
    std::string text;
    for (std::size_t i = 0; i < modifierGlyphs.size(); ++i)
        if (modifiers & bits[i]) text += modifierGlyphs[i];
    return text + keyName(keyCode);
}

std::vector<std::string> KeyShortcut::caps(std::string_view display) {
    std::vector<std::string> result;
    const auto characters = unicode::characters(display);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool isGlyph =
            std::find(modifierGlyphs.begin(), modifierGlyphs.end(), characters[i]) != modifierGlyphs.end();
        if (isGlyph) {
            result.push_back(characters[i]);
            continue;
        }
        std::string rest;
        for (std::size_t k = i; k < characters.size(); ++k) rest += characters[k];
        result.push_back(std::move(rest));
        break;
    }
    return result;
}

rt::json::Value JsonCoding<KeyShortcut>::encode(const KeyShortcut& shortcut, DateForm) {
    return {{"keyCode", shortcut.keyCode}, {"modifiers", shortcut.modifiers}};
}

KeyShortcut JsonCoding<KeyShortcut>::decode(const rt::json::Reader& reader, DateForm) {
    reader.requireObject();
    return KeyShortcut{readUInt16(reader.field("keyCode")), readUInt64(reader.field("modifiers"))};
}

}  // namespace zorvel
