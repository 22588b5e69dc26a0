#pragma once

#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel::ItemPicture {

// The menu bar's colour as "#RRGGBB"; none when it cannot be sampled.
using BarColour = std::function<std::optional<std::string>()>;

// The ground a captured glyph sits on away from the bar: the bar's sampled colour, else dark grey for a
// light glyph and near-white for a dark one, so the glyph reads as it does in the bar.
std::string capturedGround(const MenuBarItem& item, const BarColour& barColour);

// What a view draws for the item: {kind: "captured" | "symbol" | "appIcon" | "placeholder", symbol, width and
// height (a captured image's points), source (the image's address, empty for symbols), ground}.
QVariantMap describe(const MenuBarItem& item, const BarColour& barColour);

// The item's icon in a list (ItemDisplay::menuIcon): {source, symbol, template}. A template source
// ("image://zorvel-items/template/<key>") takes "/RRGGBB", the ink of the view's appearance, at its end.
QVariantMap menuIcon(const MenuBarItem& item);

// The address the views load an item's picture from ("captured" or "icon").
QString imageSource(const char* kind, const MenuBarItem& item);

}  // namespace zorvel::ItemPicture
