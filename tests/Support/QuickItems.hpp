#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "Support/QtApp.hpp"

namespace testsupport {

// Finding and pressing the items of a Qt Quick window as a person sees them.

// Every item under `item` (itself included) for which `match` holds and not under another that does (a
// button, not also its label), in drawing order.
inline void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& match, std::vector<QQuickItem*>& found) {
    if (match(item)) {
        found.push_back(item);
        return;
    }
    for (auto* child : item->childItems()) collect(child, match, found);
}

// Whether the item and every item around it are visible.
inline bool shows(QQuickItem* item) {
    for (auto* at = item; at; at = at->parentItem())
        if (!at->isVisible()) return false;
    return true;
}

// The visible items of the window whose text is `text`, of `type` (any item by default).
inline std::vector<QQuickItem*> showingText(QQuickWindow& window, const QString& text,
                                            const char* type = "QQuickItem") {
    std::vector<QQuickItem*> found;
    collect(window.contentItem(), [&](QQuickItem* item) {
        return item->inherits(type) && item->property("text").toString() == text && shows(item);
    }, found);
    return found;
}

// Lays the window out as its next frame will. Qt Quick positions items when it polishes them before a frame,
// on the render loop's timer, so a click computed before that lands where the item used to be. A window that
// is not on the screen is laid out when it shows.
inline void layOut(QQuickWindow& window) {
    processQtEvents();
    if (window.isExposed()) QQuickTest::qWaitForPolish(&window);
    processQtEvents();
}

// The item's frame in its window, as the window's next frame draws it.
inline QRectF frameOf(QQuickItem* item) {
    if (auto* window = item->window()) layOut(*window);
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The middle of the item in its window, as the window's next frame draws it.
inline QPoint centreOf(QQuickItem* item) {
    if (auto* window = item->window()) layOut(*window);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Scrolls every flickable around `item` so that it shows, as a person would before clicking it.
inline void scrollTo(QQuickItem* item) {
    if (auto* window = item->window()) layOut(*window);
    for (auto* at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable")) continue;
        auto* content = at->property("contentItem").value<QQuickItem*>();
        const double top = item->mapToItem(content, QPointF(0, 0)).y();
        const double room = std::max(0.0, content->height() - at->height());
        at->setProperty("contentY", std::clamp(top - at->height() / 3, 0.0, room));
    }
}

// The popup (a menu card, a picker's list) that shows the item; null when it is not in one.
inline QQuickItem* popupAround(QQuickItem* item) {
    for (auto* at = item; at; at = at->parentItem())
        if (at->inherits("QQuickPopupItem")) return at;
    return nullptr;
}

// The popups open in the window (menu cards, pickers' lists, help tags), in drawing order.
inline std::vector<QQuickItem*> openPopups(QQuickWindow& window) {
    std::vector<QQuickItem*> found;
    collect(window.contentItem(), [](QQuickItem* item) { return item->inherits("QQuickPopupItem") && item->isVisible(); },
            found);
    return found;
}

// Scrolls the item into view and clicks its middle.
inline void clickItem(QQuickWindow& window, QQuickItem* item) {
    scrollTo(item);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(item));
}

}  // namespace testsupport
