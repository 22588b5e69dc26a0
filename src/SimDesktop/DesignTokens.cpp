#include "SimDesktop/DesignTokens.hpp"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QRegularExpression>

namespace simdesktop {

namespace {

QString readFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) qFatal("the design-system module is missing: %s", path.c_str());
    return QString::fromUtf8(file.readAll());
}

// "\uF236" as written in QML.
QString unescape(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u') {
            out += QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 5;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The design's points are the Mac's points: one logical pixel each.
int pixels(double points) { return std::max(1, static_cast<int>(std::lround(points))); }

}  // namespace

DesignTokens::DesignTokens(const std::string& moduleFolder) {
    auto zorvel = readFile(moduleFolder + "/Zorvel.qml");
    // `name: dark ? "#dark" : "#light"` or `name: "#both"`: the light value.
    static const QRegularExpression color(
        R"re(property color (\w+): (?:dark \? "#[0-9A-Fa-f]+" : )?"(#[0-9A-Fa-f]+)")re");
    for (auto match = color.globalMatch(zorvel); match.hasNext();) {
        auto m = match.next();
        palette_[m.captured(1).toStdString()] = QColor(m.captured(2));
    }
    static const QRegularExpression alias(R"re(property color (\w+): (\w+)\s*$)re",
                                          QRegularExpression::MultilineOption);
    for (auto match = alias.globalMatch(zorvel); match.hasNext();) {
        auto m = match.next();
        if (auto same = palette_.find(m.captured(2).toStdString()); same != palette_.end())
            palette_[m.captured(1).toStdString()] = same->second;
    }
    static const QRegularExpression text(R"re(property string (\w+): "([^"]*)")re");
    for (auto match = text.globalMatch(zorvel); match.hasNext();) {
        auto m = match.next();
        strings_[m.captured(1).toStdString()] = m.captured(2);
    }

    auto symbols = readFile(moduleFolder + "/Symbols.qml");
    static const QRegularExpression entry(R"re("([\w.]+)": "((?:\\u[0-9A-Fa-f]{4})+)")re");
    for (auto match = entry.globalMatch(symbols); match.hasNext();) {
        auto m = match.next();
        glyphs_[m.captured(1).toStdString()] = unescape(m.captured(2));
    }
    static const QRegularExpression fallback(R"re(fallback: "((?:\\u[0-9A-Fa-f]{4})+)")re");
    fallbackGlyph_ = unescape(fallback.match(symbols).captured(1));
}

QColor DesignTokens::color(const std::string& token) const {
    if (auto found = palette_.find(token); found != palette_.end()) return found->second;
    // QML keeps "on" and a capital for signal handlers: the module spells the on... tokens inkOn...
    if (token.starts_with("on"))
        if (auto found = palette_.find("inkOn" + token.substr(2)); found != palette_.end()) return found->second;
    auto ink = palette_.find("ink");
    return ink != palette_.end() ? ink->second : QColor(Qt::black);
}

QFont DesignTokens::sans(double pointSize, QFont::Weight weight) const {
    QFont font(strings_.contains("sans") ? strings_.at("sans") : QString());
    font.setPixelSize(pixels(pointSize));
    font.setWeight(weight);
    return font;
}

QFont DesignTokens::mono(double pointSize) const {
    QFont font(strings_.contains("mono") ? strings_.at("mono") : QString());
    font.setPixelSize(pixels(pointSize));
    return font;
}

QFont DesignTokens::symbols(double pointSize) const {
    QFont font(strings_.contains("symbolFont") ? strings_.at("symbolFont") : QString());
    font.setPixelSize(pixels(pointSize));
    return font;
}

QString DesignTokens::glyph(const std::string& symbol) const {
    auto found = glyphs_.find(symbol);
    return found != glyphs_.end() ? found->second : fallbackGlyph_;
}

}  // namespace simdesktop
