#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Event.hpp"
#include "ZorvelCore/JsonCoding.hpp"

namespace zorvel {

// One keyboard shortcut: the platform's virtual key code and its modifier-flag bits.
struct KeyShortcut {
    // The platform's modifier-flag bits.
    static constexpr std::uint64_t control = platform::eventFlags::control;
    static constexpr std::uint64_t option = platform::eventFlags::alternate;
    static constexpr std::uint64_t shift = platform::eventFlags::shift;
    static constexpr std::uint64_t command = platform::eventFlags::command;
    // Display order: Control, Option, Shift, Command.
    static constexpr std::array<std::string_view, 4> modifierGlyphs = {"\u2303", "\u2325", "\u21e7",
                                                                       "\u2318"};

    std::uint16_t keyCode = 0;
    std::uint64_t modifiers = 0;  // bits other than the four above are kept and not shown

    // The set modifiers' glyphs in display order, then the key's name: "⌥⌘S".
    std::string display() const;
    std::vector<std::string> caps() const { return caps(display()); }

    // The name shown for a virtual key code; "key " and the code for keys without one.
    static std::string keyName(std::uint16_t keyCode);
    // Leading modifier glyphs one cap each, then all the rest as one final cap.
    static std::vector<std::string> caps(std::string_view display);

    friend bool operator==(const KeyShortcut&, const KeyShortcut&) = default;
};

template <>
struct JsonCoding<KeyShortcut> {
    static rt::json::Value encode(const KeyShortcut& shortcut, DateForm);
    static KeyShortcut decode(const rt::json::Reader& reader, DateForm);
};

}  // namespace zorvel
