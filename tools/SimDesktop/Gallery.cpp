#include "Gallery.hpp"

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include "ShotSteps.hpp"
#include "Zorvel/GalleryPages.hpp"
#include "Zorvel/QmlViews.hpp"
#include "ZorvelUI/Design/Palette.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"

namespace {

using shots::save;

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

bool hasFocusShots(QQuickView& view) {
    for (auto* item : view.rootObject()->findChildren<QQuickItem*>())
        if (item->objectName().startsWith("focus:")) return true;
    return false;
}

// Each control named "focus:…" with the keyboard's focus, one beside the other.
QImage focusedControls(QQuickView& view, bool dark) {
    std::vector<QImage> crops;
    for (auto* item : view.rootObject()->findChildren<QQuickItem*>()) {
        if (!item->objectName().startsWith("focus:")) continue;
        item->forceActiveFocus(Qt::TabFocusReason);
        settle();
        QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-10, -10, 10, 10);
        crops.push_back(view.grabWindow().copy(box.toAlignedRect()));
    }
    int width = 0, height = 0;
    for (const auto& crop : crops) {
        width += crop.width() + 12;
        height = std::max(height, crop.height());
    }
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    sheet.fill(QColor(QString::fromUtf8(zorvel::design::colorHex("paper", dark)->data(), 7)));
    QPainter painter(&sheet);
    int x = 0;
    for (const auto& crop : crops) {
        painter.drawImage(x, 0, crop);
        x += crop.width() + 12;
    }
    return sheet;
}

}  // namespace

bool writeGallery(const std::filesystem::path& folder) {
    zorvel::QmlViews views;
    bool ok = true;
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        std::string theme = dark ? "dark" : "light";
        for (const auto& page : zorvel::GalleryPages::names()) {
            auto view = zorvel::GalleryPages::make(views, page);
            view->show();
            settle();
            if (!view->rootObject()) {
                std::cout << "the gallery page " << page << " did not load\n";
                ok = false;
                continue;
            }
            std::string name = QString::fromStdString(page).remove("Page").toLower().toStdString();
            ok &= save(view->grabWindow(), folder / ("gallery-" + name + "-" + theme + ".png"));
            if (hasFocusShots(*view))
                ok &= save(focusedControls(*view, dark), folder / ("gallery-" + name + "-focused-" + theme + ".png"));
        }
    }
    for (const auto& name : zorvel::design::SymbolTable::missingNames()) {
        std::cout << "the symbol \"" << name << "\" fell back to the neutral glyph\n";
        ok = false;
    }
    return ok;
}
