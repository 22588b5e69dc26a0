#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "ZorvelUI/Search/ItemPicture.hpp"

namespace zorvel {

// What the secondary bar shows: its items' pictures with their names as tooltips, or "Nothing hidden", on the
// sampled bar colour (pixel-perfect icons) or on a material. Main loop only.
class SecondaryBarContent final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ itemList NOTIFY changed)
    // "#RRGGBB", or empty for the material.
    Q_PROPERTY(QString barColour READ barColour NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    // `sampled` gives a captured glyph's ground on the material.
    SecondaryBarContent(std::function<void(const MenuBarItem&)> tap, ItemPicture::BarColour sampled)
        : tap_(std::move(tap)), sampled_(std::move(sampled)) {}

    void set(std::vector<MenuBarItem> items, std::optional<std::string> barColour);
    const std::vector<MenuBarItem>& items() const { return items_; }
    QVariantList itemList() const;
    QString barColour() const { return QString::fromStdString(barColour_.value_or("")); }
    QString emptyText() const { return items_.empty() ? QStringLiteral("Nothing hidden") : QString(); }

    // A click on the item at `index`.
    Q_INVOKABLE void tap(int index);

signals:
    void changed();

private:
    std::function<void(const MenuBarItem&)> tap_;
    ItemPicture::BarColour sampled_;
    std::vector<MenuBarItem> items_;
    std::optional<std::string> barColour_;
};

}  // namespace zorvel
