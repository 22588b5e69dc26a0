#include "ZorvelUI/Design/SymbolTable.hpp"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include <QtGlobal>

namespace zorvel::design::SymbolTable {

namespace {

// System symbol name, the icon set's code point (its own name alongside). Sorted by name.
constexpr std::pair<std::string_view, char16_t> table[] = {
    {"airplayvideo", 0xF118},  // cast
    {"app.dashed", 0xF489},  // selection
    {"arrow.down.circle", 0xF048},  // arrow-down-bold-circle-outline
    {"arrow.down.circle.fill", 0xF047},  // arrow-down-bold-circle
    {"arrow.down.doc", 0xF21D},  // file-export
    {"arrow.left.and.right", 0xF616},  // arrow-expand
    {"arrow.left.arrow.right", 0xF4E1},  // swap-horizontal
    {"arrow.triangle.2.circlepath", 0xF4E6},  // sync
    {"arrow.up.forward.square", 0xF3CC},  // open-in-new
    {"arrow.uturn.backward", 0xF54D},  // undo-variant
    {"battery.100", 0xF079},  // battery
    {"bell.badge", 0xF09F},  // bell-ring-outline
    {"bell.slash", 0xF09B},  // bell-off
    {"bluetooth", 0xF0AF},  // bluetooth
    {"bolt", 0xF241},  // flash
    {"bolt.slash", 0xF243},  // flash-off
    {"character.cursor.ibeam", 0xF5E7},  // cursor-text
    {"checkmark", 0xF12C},  // check
    {"checkmark.circle", 0xF5E1},  // check-circle-outline
    {"checkmark.circle.fill", 0xF5E0},  // check-circle
    {"checkmark.icloud", 0xF160},  // cloud-check
    {"checkmark.seal.fill", 0xF47A},  // seal
    {"chevron.down", 0xF140},  // chevron-down
    {"chevron.right", 0xF142},  // chevron-right
    {"chevron.up.chevron.down", 0xF54F},  // unfold-more
    {"circle", 0xF130},  // checkbox-blank-circle-outline
    {"circle.fill", 0xF12F},  // checkbox-blank-circle
    {"clock", 0xF150},  // clock
    {"cursorarrow.click", 0xF1B5},  // cursor-default-outline
    {"display", 0xF379},  // monitor
    {"doc", 0xF224},  // file-outline
    {"doc.badge.clock", 0xF670},  // file-restore
    {"ellipsis.circle", 0xF1D8},  // dots-horizontal
    {"exclamationmark.bubble", 0xF17E},  // comment-alert-outline
    {"exclamationmark.icloud", 0xF164},  // cloud-outline-off
    {"exclamationmark.triangle", 0xF02A},  // alert-outline
    {"exclamationmark.triangle.fill", 0xF026},  // alert
    {"eye", 0xF208},  // eye
    {"eye.slash", 0xF209},  // eye-off
    {"filemenu.and.selection", 0xF35C},  // menu
    {"folder", 0xF256},  // folder-outline
    {"gearshape", 0xF493},  // settings
    {"globe", 0xF59F},  // web
    {"hand.draw", 0xF1DB},  // drag
    {"hand.raised.circle", 0xF64A},  // human-greeting: the icon set has no raised hand
    {"info.circle", 0xF2FD},  // information-outline
    {"internaldrive", 0xF2CA},  // harddisk
    {"keyboard", 0xF313},  // keyboard-variant
    {"lifepreserver", 0xF2D7},  // help-circle
    {"line.3.horizontal.decrease", 0xF236},  // filter-variant
    {"lock", 0xF341},  // lock-outline
    {"lock.shield", 0xF499},  // shield-outline
    {"magnifyingglass", 0xF349},  // magnify
    {"mic", 0xF36C},  // microphone
    {"moon", 0xF594},  // weather-night
    {"moon.fill", 0xF0DC},  // brightness-3
    {"network.slash", 0xF319},  // lan-disconnect
    {"option", 0xF635},  // apple-keyboard-option
    {"paintpalette", 0xF3D8},  // palette
    {"pause.circle", 0xF3E6},  // pause-circle-outline
    {"pencil", 0xF3EB},  // pencil
    {"person.crop.circle", 0xF009},  // account-circle
    {"pin.fill", 0xF403},  // pin
    {"play.circle", 0xF40D},  // play-circle-outline
    {"power", 0xF425},  // power
    {"powerplug", 0xF427},  // power-socket
    {"questionmark.circle", 0xF625},  // help-circle-outline
    {"rectangle.on.rectangle", 0xF248},  // flip-to-front
    {"rectangle.topthird.inset.filled", 0xF0D1},  // border-top
    {"sparkles", 0xF068},  // auto-fix
    {"speaker.wave.2", 0xF57E},  // volume-high
    {"square.stack.3d.up", 0xF328},  // layers
    {"switch.2", 0xF62E},  // tune
    {"timer", 0xF51B},  // timer
    {"trash", 0xF1C0},  // delete
    {"tray.and.arrow.down.fill", 0xF2FB},  // inbox
    {"wand.and.stars", 0xF068},  // auto-fix
    {"wifi", 0xF5A9},  // wifi
    {"wifi.exclamationmark", 0xF5AA},  // wifi-off
    {"wifi.slash", 0xF5AA},  // wifi-off
    {"xmark.circle.fill", 0xF159},  // close-circle
    {"xmark.seal", 0xF15D},  // close-octagon-outline
};
// A plain ring: present, but saying nothing.
constexpr char16_t neutral = 0xF130;

// The icon set's glyphs lie in the private-use area of the Basic Multilingual Plane: three bytes each.
std::string utf8(char16_t code) {
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

const std::pair<std::string_view, char16_t>* find(std::string_view name) {
    auto found = std::ranges::lower_bound(table, name, {}, &std::pair<std::string_view, char16_t>::first);
    return found != std::end(table) && found->first == name ? found : nullptr;
}

std::mutex& missingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& missing() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

std::string glyph(std::string_view name) {
    if (name.empty()) return {};
    if (const auto* entry = find(name)) return utf8(entry->second);
    bool first;
    {
        std::lock_guard lock(missingMutex());
        first = missing().emplace(name).second;
    }
    if (first) qWarning("Zorvel: no icon for the symbol \"%.*s\"", static_cast<int>(name.size()), name.data());
    return utf8(neutral);
}

bool contains(std::string_view name) { return find(name) != nullptr; }

std::set<std::string_view> names() {
    std::set<std::string_view> all;
    for (const auto& [name, code] : table) all.insert(name);
    return all;
}

std::set<std::string> missingNames() {
    std::lock_guard lock(missingMutex());
    return missing();
}

}  // namespace zorvel::design::SymbolTable
