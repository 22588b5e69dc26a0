#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvel::design {

// Texts that name keys write them in braces ("Press {Return}", "{command+1}", "{⌥⌘S}"); views draw each
// brace group as inline key caps. This is the one rule for how a group splits into caps:
// - with "+" inside, each "+"-separated name is one cap ("{command+1}": ⌘, 1);
// - otherwise leading modifier glyphs are one cap each and the rest is one cap ("{⌃⌥Space}": ⌃, ⌥, Space);
// - the names of the modifiers (control, option, shift, command, in any case) are drawn as their glyphs; any
//   other name stays as written ("{Esc}": Esc);
// - a brace without its partner, or an empty group, is plain text.
namespace KeyText {

struct Part {
    // Plain text, or the caps of one brace group.
    std::string text;
    std::vector<std::string> keys;
    bool isKeys() const { return !keys.empty(); }
    friend bool operator==(const Part&, const Part&) = default;
};

std::vector<Part> split(std::string_view text);
// The caps of one group's inside ("option", "⌥⌘S", "command+1").
std::vector<std::string> keysOf(std::string_view group);
// What a screen reader says: the text with each group's caps spelled out, braces gone.
std::string spoken(std::string_view text);

}  // namespace KeyText

}  // namespace zorvel::design
