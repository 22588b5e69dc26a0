#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "Platform/Image.hpp"

namespace zorvel {

// A picture as an address QML can show without an image provider; "" for none. With `ink`, a template
// picture is drawn in that colour instead of its own.
QString imageAddress(const platform::ImageRef& image, std::optional<QColor> ink = std::nullopt);

}  // namespace zorvel
