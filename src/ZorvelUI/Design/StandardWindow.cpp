#include "ZorvelUI/Design/StandardWindow.hpp"

namespace zorvel::design {

void StandardWindow::present(const std::shared_ptr<platform::Window>& window, std::optional<platform::Size> contentSize) {
    if (!window) return;
    if (window->isFullScreen()) {
        // A window that went away meanwhile is not brought back.
        window->leaveFullScreen([weak = std::weak_ptr(window), contentSize] {
            if (auto left = weak.lock(); left && !left->isFullScreen()) present(left, contentSize);
        });
        return;
    }
    if (!window->isVisible()) {
        window->unzoom();
        if (contentSize) window->setContentSize(*contentSize);
        window->center();
        if (window->isMiniaturized()) window->deminiaturize();
    }
    window->makeKeyAndOrderFront();
}

}  // namespace zorvel::design
