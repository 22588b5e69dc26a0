#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Date.hpp"
#include "ZorvelCore/KeyShortcut.hpp"
#include "ZorvelCore/UnicodeText.hpp"

// How the Settings presenters hand values to QML and take them back.
namespace zorvel::qtvalues {

inline QString text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

inline QString text(const std::string& text) { return QString::fromStdString(text); }

inline QString text(const char* text) { return QString::fromUtf8(text); }

// Empty for none.
inline QString optionalText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

inline std::string utf8(const QString& text) { return text.toStdString(); }

// A name as a sentence holds it (unicode::isolated).
inline QString isolated(const QString& name) { return text(unicode::isolated(utf8(name))); }

// A shortcut as the recorder takes it: {keyCode, modifiers}, or null for none.
inline QVariant shortcut(const std::optional<KeyShortcut>& shortcut) {
    if (!shortcut) return QVariant::fromValue(nullptr);
    return QVariantMap{{"keyCode", shortcut->keyCode}, {"modifiers", static_cast<double>(shortcut->modifiers)}};
}

// What the recorder sent: none for null or anything without a key code.
inline std::optional<KeyShortcut> shortcut(const QVariant& value) {
    auto map = value.toMap();
    if (!map.contains("keyCode")) return std::nullopt;
    return KeyShortcut{static_cast<std::uint16_t>(map["keyCode"].toInt()),
                       static_cast<std::uint64_t>(map["modifiers"].toDouble())};
}

// A moment for a pane's saved badge; undefined for none.
inline QVariant moment(const std::optional<rt::Date>& date) {
    if (!date) return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date->sinceUnix() * 1000), Qt::UTC);
}

}  // namespace zorvel::qtvalues
