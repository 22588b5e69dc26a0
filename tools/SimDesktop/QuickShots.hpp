#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QPointF>
#include <QString>

class QQuickItem;
class QQuickWindow;

// Pictures of Qt Quick windows as a person sees them: their animations ended, a Settings pane shown whole,
// what the pointer does, and a check that everything in the picture fits.
namespace shots {

// Qt Quick's animations (a switch's knob, a card fading in) run on the wall clock: lets them end.
void letAnimationsEnd();

// Writes the window's picture once its animations have ended, the window grown for the picture until the
// pane it shows (a ZorvelPane) has room for all its content. Says what does not fit in it (texts cut short,
// wider than their box or reaching past an edge, popups of no size or reaching past the window); false when
// the picture could not be written or something does not fit, a text shortened on purpose (elided) aside.
bool saveWhole(QQuickWindow& window, const std::filesystem::path& file);
// The same at the window's own size: a sheet or a card over the pane, as the person sees it.
bool saveAsShown(QQuickWindow& window, const std::filesystem::path& file);

// The pointer coming to rest at a point of the window, and a click there.
void pointAt(QQuickWindow& window, QPointF at);
void click(QQuickWindow& window, QPointF at, bool right = false);
// Escape, as for an open menu or card; a click in the window's corner when that leaves a popup open.
void closePopups(QQuickWindow& window);
// The middle of an item, in its window.
QPointF middleOf(const QQuickItem& item);

// The visible items of the window that `match` (whose `property` is `value`), not inside another such, in
// drawing order.
std::vector<QQuickItem*> showing(QQuickWindow& window, const std::function<bool(const QQuickItem&)>& match);
std::vector<QQuickItem*> showing(QQuickWindow& window, const char* property, const QString& value);

}  // namespace shots
