#pragma once

#include <QRegion>
#include <QSize>

namespace zorvel {

// A window's rounded outline as its shape, so that where no compositor draws transparent corners the window
// itself stops at them.
QRegion roundedShape(QSize size, double radius);

}  // namespace zorvel
