#pragma once

#include "Platform/Image.hpp"

namespace zorvel {

// The app's menu-bar icon, a template image (drawn in the bar's text colour): three lines, each shorter than
// the one above, as a funnel of items.
platform::ImageRef menuBarIcon();

}  // namespace zorvel
