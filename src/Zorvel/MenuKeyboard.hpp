#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Event.hpp"
#include "Platform/Menu.hpp"

namespace zorvel::MenuKeyboard {

// The key-equivalent string of a key: its name in lower case when that is one printable ASCII character,
// else "" (no key equivalent).
std::string keyEquivalentOf(std::uint16_t keyCode);

// Whether the item at `index` shows while Option is held or not: hidden items never do, and an alternate
// takes the place of the item before it while Option is down.
bool shown(const platform::Menu& menu, std::size_t index, bool optionHeld);
// Whether the item at `index` can carry the highlight: shown, not a separator, enabled, and with an action
// or a submenu.
bool selectable(const platform::Menu& menu, std::size_t index, bool optionHeld);
// The next selectable item after `from` going down (`direction` 1) or up (-1), wrapping round; with no `from`
// the first (down) or the last (up). None when nothing can be highlighted.
std::optional<std::size_t> step(const platform::Menu& menu, std::optional<std::size_t> from, int direction,
                                bool optionHeld);
// The enabled item whose key equivalent a key with these modifiers presses; hidden items answer only when
// they allow it. Shift, Control, Option and Command must match the item's mask exactly.
std::shared_ptr<platform::MenuItem> itemForKey(const platform::Menu& menu, const std::string& keyEquivalent,
                                               platform::EventFlags flags);

}  // namespace zorvel::MenuKeyboard
