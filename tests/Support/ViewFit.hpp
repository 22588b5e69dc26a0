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
// cut short, wider than its own box, or reaching past the window's edge or a clipping ancestor; and each
// open popup (a menu, a picker's list, a help tag) that has no size or reaches past the window. Empty when
// everything fits. Text that a horizontally scrolling area holds beyond its edges is reached by scrolling,
// not cut. Views of every window run it over their pictures in both themes.
inline std::vector<std::string> textThatDoesNotFit(QQuickItem* root) {
    std::vector<std::string> problems;
    if (!root) return {"no root item"};
    auto* window = root->window();
    // Rows and columns place their children in a polish pass, which a busy machine may not have reached yet;
    // a grab runs every pending polish first, so the walk sees the laid-out window.
    if (window && window->isVisible()) window->grabWindow();
    const QRectF bounds = window ? QRectF(0, 0, window->width(), window->height())
                                 : root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    const double slack = 0.5;
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    // A popup is named by what it says first.
    auto firstText = [&](QQuickItem* popup) {
        auto found = [](auto&& self, QQuickItem* item) -> QString {
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                return item->property("text").toString();
            for (auto* child : item->childItems())
                if (auto text = self(self, child); !text.isEmpty()) return text;
            return {};
        };
        return "\"" + found(found, popup).left(40).toStdString() + "\"";
    };
    auto describe = [](QQuickItem* item) {
        auto text = item->property("text").toString();
        return "\"" + text.left(60).toStdString() + "\"";
    };
    auto visit = [&](auto&& self, QQuickItem* item, QRectF clip) -> void {
        if (!item->isVisible() || item->opacity() <= 0) return;
        QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip()) clip = clip.intersected(box);
        if (item->inherits("QQuickFlickable") && item->property("contentWidth").toDouble() > item->width())
            clip = QRectF(-1e9, clip.top(), 2e9, clip.height());
        if (item->inherits("QQuickPopupItem")) {
            const auto popup = "the popup of " + firstText(item);
            if (item->width() < 1 || item->height() < 1)
                problems.push_back(popup + " has no size");
            else if (!bounds.adjusted(-slack, -slack, slack, slack).contains(box))
                problems.push_back(popup + " reaches past the window");
        }
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            if (item->property("truncated").toBool()) problems.push_back(describe(item) + " is cut short");
            double contentWidth = item->property("contentWidth").toDouble();
            if (contentWidth > item->width() + slack)
                problems.push_back(describe(item) + " is " + std::to_string(std::lround(contentWidth)) +
                                   " wide in a box of " + std::to_string(std::lround(item->width())));
            QRectF drawn = item->mapRectToScene(QRectF(0, 0, std::min(contentWidth, item->width()), item->height()));
            // Scrolled above or below a clipping area, it is reached by scrolling.
            const bool outOfSight = clip.isEmpty() || drawn.bottom() <= clip.top() || drawn.top() >= clip.bottom();
            if (!outOfSight && (drawn.right() > clip.right() + slack || drawn.left() < clip.left() - slack))
                problems.push_back(describe(item) + " reaches past the edge");
        }
        for (auto* child : item->childItems()) self(self, child, clip);
    };
    RT_GCC_FALSE_WARNING_ON
    visit(visit, root, bounds);
    return problems;
}

}  // namespace testsupport
