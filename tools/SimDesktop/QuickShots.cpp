#include "QuickShots.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "ShotSteps.hpp"
#include "Support/ViewFit.hpp"

namespace shots {

void letAnimationsEnd() {
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

namespace {

// Whether the item and every item around it are visible.
bool shows(const QQuickItem* item) {
    for (auto* at = item; at; at = at->parentItem())
        if (!at->isVisible()) return false;
    return true;
}

// Every item under `item` (itself included) for which `match` holds and not under another that does.
template <typename Match>
void collect(QQuickItem* item, const Match& match, std::vector<QQuickItem*>& found) {
    if (match(item)) {
        found.push_back(item);
        return;
    }
    for (auto* child : item->childItems()) collect(child, match, found);
}

// How much taller the window must be for the pane it shows to hold all its content.
int missingHeight(QQuickWindow& window) {
    std::vector<QQuickItem*> panes;
    collect(window.contentItem(), [](QQuickItem* item) {
        return item->property("savedBadgeShown").isValid() && shows(item);
    }, panes);
    if (panes.size() != 1) return 0;
    auto* scroller = panes.front()->property("flickable").value<QQuickItem*>();
    if (!scroller) return 0;
    return std::max(0, int(std::ceil(scroller->property("contentHeight").toDouble() - scroller->height())));
}

void send(QQuickWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// Writes the picture once the animations have ended and says what does not fit in it.
bool saveChecked(QQuickWindow& window, const std::filesystem::path& file) {
    letAnimationsEnd();
    bool ok = save(window.grabWindow(), file);
    // A long name or path that the view shortens on purpose is told, not held against the picture.
    for (const auto& problem : testsupport::textThatDoesNotFit(window.contentItem())) {
        const bool shortened = problem.ends_with(" is cut short");
        std::cout << (shortened ? "  shortened: " : "  does not fit: ") << problem << "\n";
        ok = ok && shortened;
    }
    return ok;
}

}  // namespace

bool saveWhole(QQuickWindow& window, const std::filesystem::path& file) {
    const QSize size = window.size();
    if (const int missing = missingHeight(window); missing > 0) window.resize(size.width(), size.height() + missing);
    const bool ok = saveChecked(window, file);
    if (window.size() != size) {
        window.resize(size);
        letAnimationsEnd();
    }
    return ok;
}

bool saveAsShown(QQuickWindow& window, const std::filesystem::path& file) { return saveChecked(window, file); }

void pointAt(QQuickWindow& window, QPointF at) {
    send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

void click(QQuickWindow& window, QPointF at, bool right) {
    const auto button = right ? Qt::RightButton : Qt::LeftButton;
    pointAt(window, at);
    send(window, QEvent::MouseButtonPress, at, button, button);
    send(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    QCoreApplication::processEvents();
}

void closePopups(QQuickWindow& window) {
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &key);
    }
    QCoreApplication::processEvents();
    std::vector<QQuickItem*> open;
    collect(window.contentItem(), [](QQuickItem* item) { return item->inherits("QQuickPopupItem") && item->isVisible(); },
            open);
    if (!open.empty()) click(window, {1, 1});
}

QPointF middleOf(const QQuickItem& item) { return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)); }

std::vector<QQuickItem*> showing(QQuickWindow& window, const std::function<bool(const QQuickItem&)>& match) {
    std::vector<QQuickItem*> found;
    collect(window.contentItem(), [&](QQuickItem* item) { return match(*item) && shows(item); }, found);
    return found;
}

std::vector<QQuickItem*> showing(QQuickWindow& window, const char* property, const QString& value) {
    return showing(window, [&](const QQuickItem& item) { return item.property(property).toString() == value; });
}

}  // namespace shots
