#pragma once

#include <memory>
#include <optional>

#include "Platform/Geometry.hpp"
#include "Platform/Window.hpp"

namespace zorvel::design {

// How every window of the app comes forward. Main loop only.
namespace StandardWindow {

// A visible window is made key and brought to the front. A window in full screen leaves it first and comes
// forward once it has. Any other window is un-zoomed, given `contentSize` when there is one, centred on the
// main display, de-miniaturised, made key and brought to the front.
void present(const std::shared_ptr<platform::Window>& window, std::optional<platform::Size> contentSize = std::nullopt);

}  // namespace StandardWindow

}  // namespace zorvel::design
