#pragma once

#include <memory>
#include <string>
#include <vector>

class QQuickView;

namespace zorvel {

class QmlViews;

// The design system's gallery (qml/ZorvelGallery): every component on a few pages, which the screenshot tool
// draws and the tests check.
namespace GalleryPages {

// "ControlsPage", "ChoicesPage", …
const std::vector<std::string>& names();
// A window sized to the page, loaded with what the page needs (the symbol names for the symbols page); not
// shown yet.
std::unique_ptr<QQuickView> make(QmlViews& views, const std::string& page);

}  // namespace GalleryPages

}  // namespace zorvel
