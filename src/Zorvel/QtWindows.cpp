#include "Zorvel/QtWindows.hpp"

#include <algorithm>

namespace zorvel {

QtWindows::QtWindows() : centre_(std::make_shared<QtWindow::Centre>()) {}

std::shared_ptr<QtWindow> QtWindows::of(QWindow& window) {
    std::erase_if(known_, [](const auto& entry) { return !entry.first; });
    for (const auto& [known, platformWindow] : known_)
        if (known == &window) return platformWindow;
    // Read at each centring, so a centre given later reaches the windows made before it.
    auto made = std::make_shared<QtWindow>(&window, [centre = centre_]() -> std::optional<QPoint> {
        return *centre ? (*centre)() : std::nullopt;
    });
    known_.emplace_back(&window, made);
    return made;
}

}  // namespace zorvel
