#include "ZorvelUI/Search/ItemPicture.hpp"

#include <QUrl>

#include "ZorvelUI/Design/ItemDisplay.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"

namespace zorvel::ItemPicture {

std::string capturedGround(const MenuBarItem& item, const BarColour& barColour) {
    if (barColour)
        if (auto colour = barColour()) return *colour;
    return design::ItemDisplay::capturedGlyphIsLight(item) ? "#333333" : "#F0F0F0";
}

QString imageSource(const char* kind, const MenuBarItem& item) {
    const auto key = QString::fromStdString(item.id.stableKey());
    return QStringLiteral("image://zorvel-items/") + kind + "/" + QString::fromUtf8(QUrl::toPercentEncoding(key));
}

QVariantMap describe(const MenuBarItem& item, const BarColour& barColour) {
    using Kind = ItemChipContent::Icon::Kind;
    const auto icon = ItemChipContent::icon(item);
    QVariantMap picture{{"symbol", QString::fromStdString(icon.symbol)},
                        {"width", icon.pointWidth},
                        {"height", icon.pointHeight},
                        {"source", QString()},
                        {"ground", QString()}};
    switch (icon.kind) {
        case Kind::captured:
            picture["kind"] = "captured";
            picture["source"] = imageSource("captured", item);
            picture["ground"] = QString::fromStdString(capturedGround(item, barColour));
            break;
        case Kind::symbol: picture["kind"] = "symbol"; break;
        case Kind::appIcon:
            picture["kind"] = "appIcon";
            picture["source"] = imageSource("icon", item);
            break;
        case Kind::placeholder: picture["kind"] = "placeholder"; break;
    }
    return picture;
}

QVariantMap menuIcon(const MenuBarItem& item) {
    const auto icon = design::ItemDisplay::menuIcon(item);
    QString source;
    if (icon.image) source = imageSource(icon.isTemplate ? "template" : "icon", item);
    return {{"source", source}, {"symbol", QString::fromStdString(icon.symbol)}, {"template", icon.isTemplate}};
}

}  // namespace zorvel::ItemPicture
