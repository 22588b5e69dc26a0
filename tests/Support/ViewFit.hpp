#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include "Runtime/FalseWarnings.hpp"

namespace testsupport {

// Walks every visible item of a window (or of one item) and names each text that does not fit: elided or
// cut short, wider than its own box, or reaching past the window's edge or a clipping ancestor. Empty when
// everything fits. Text that a horizontally scrolling area holds beyond its edges is reached by scrolling,
// not cut. Views of every window run it over their pictures in both themes.
inline std::vector<std::string> textThatDoesNotFit(QQuickItem* root) {
    std::vector<std::string> problems;
    if (!root) return {"no root item"};
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    auto describe = [](QQuickItem* item) {
        auto text = item->property("text").toString();
        return "\"" + text.left(60).toStdString() + "\"";
    };
    RT_GCC_FALSE_WARNING_ON
    auto visit = [&](auto&& self, QQuickItem* item, QRectF clip) -> void {
        if (!item->isVisible() || item->opacity() <= 0) return;
        QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip()) clip = clip.intersected(box);
        if (item->inherits("QQuickFlickable") && item->property("contentWidth").toDouble() > item->width())
            clip = QRectF(-1e9, clip.top(), 2e9, clip.height());
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            const double slack = 0.5;
            if (item->property("truncated").toBool()) problems.push_back(describe(item) + " is cut short");
            double contentWidth = item->property("contentWidth").toDouble();
            if (contentWidth > item->width() + slack)
                problems.push_back(describe(item) + " is " + std::to_string(std::lround(contentWidth)) +
                                   " wide in a box of " + std::to_string(std::lround(item->width())));
            QRectF drawn = item->mapRectToScene(QRectF(0, 0, std::min(contentWidth, item->width()), item->height()));
            if (drawn.right() > clip.right() + slack || drawn.left() < clip.left() - slack)
                problems.push_back(describe(item) + " reaches past the edge");
        }
        for (auto* child : item->childItems()) self(self, child, clip);
    };
    auto* window = root->window();
    // Rows and columns place their children in a polish pass, which a busy machine may not have reached yet;
    // a grab runs every pending polish first, so the walk sees the laid-out window.
    if (window && window->isVisible()) window->grabWindow();
    QRectF bounds = window ? QRectF(0, 0, window->width(), window->height())
                           : root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    visit(visit, root, bounds);
    return problems;
}

}  // namespace testsupport
