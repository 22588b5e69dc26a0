#pragma once

#include <QPainter>
#include <QRect>

namespace simdesktop {

// The soft shadow a Mac's window casts under it: rings that widen and fade, reaching further below, where the
// light from above throws it, and darker under the window that has the keyboard.
namespace windowShadow {

// Where the shadow of a window standing at `window` falls, in the same coordinates.
QRect reach(const QRect& window);
void paint(QPainter& painter, const QRectF& window, double radius, bool key);

}  // namespace windowShadow

}  // namespace simdesktop
