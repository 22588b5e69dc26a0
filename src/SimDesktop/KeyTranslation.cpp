#include "SimDesktop/KeyTranslation.hpp"

#include <map>
#include <string>

#include <QKeySequence>

#include "ZorvelCore/KeyShortcut.hpp"

namespace simdesktop {

namespace {

// Keys whose Mac name is a glyph rather than the key's own text.
const std::map<int, std::string>& glyphNames() {
    static const std::map<int, std::string> names = {
        {Qt::Key_Return, "\u21a9"}, {Qt::Key_Enter, "\u21a9"}, {Qt::Key_Tab, "\u21e5"},
        {Qt::Key_Backspace, "\u232b"}, {Qt::Key_Escape, "\u238b"}, {Qt::Key_Left, "\u2190"},
        {Qt::Key_Right, "\u2192"}, {Qt::Key_Down, "\u2193"}, {Qt::Key_Up, "\u2191"},
    };
    return names;
}

// The Mac's key names, read back from the one table that names them.
const std::map<std::string, platform::KeyCode>& codesByName() {
    static const std::map<std::string, platform::KeyCode> codes = [] {
        std::map<std::string, platform::KeyCode> table;
        for (platform::KeyCode code = 0; code < 128; ++code) {
            auto name = zorvel::KeyShortcut::keyName(code);
            if (!name.starts_with("key ")) table.emplace(name, code);
        }
        return table;
    }();
    return codes;
}

}  // namespace

platform::EventFlags KeyTranslation::flagsOf(Qt::KeyboardModifiers modifiers) {
    platform::EventFlags flags = 0;
    if (modifiers & Qt::ControlModifier) flags |= platform::eventFlags::command;
    if (modifiers & Qt::MetaModifier) flags |= platform::eventFlags::control;
    if (modifiers & Qt::AltModifier) flags |= platform::eventFlags::alternate;
    if (modifiers & Qt::ShiftModifier) flags |= platform::eventFlags::shift;
    return flags;
}

std::optional<platform::KeyCode> KeyTranslation::keyCodeOf(int qtKey) {
    std::string name;
    if (auto glyph = glyphNames().find(qtKey); glyph != glyphNames().end())
        name = glyph->second;
    else
        name = QKeySequence(qtKey).toString(QKeySequence::PortableText).toUpper().toStdString();
    if (name == "SPACE") name = "Space";
    auto found = codesByName().find(name);
    if (found == codesByName().end()) return std::nullopt;
    return found->second;
}

}  // namespace simdesktop
