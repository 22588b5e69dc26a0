#include "ZorvelUI/Design/SheetPanel.hpp"

#include <algorithm>

namespace zorvel::design {

namespace {

std::shared_ptr<platform::Window> sheetParent(const platform::Application& application) {
    auto windows = application.windows();
    auto key = std::ranges::find_if(windows, [](const auto& window) { return window->isKeyWindow(); });
    if (key == windows.end()) key = std::ranges::find_if(windows, [](const auto& window) { return window->isMainWindow(); });
    if (key == windows.end() || !(*key)->isVisible()) return nullptr;
    return *key;
}

}  // namespace

void SheetPanel::present(const platform::FilePanel& panel, std::function<void(std::filesystem::path)> chosen) const {
    application_->activate();
    auto ended = [chosen = std::move(chosen)](std::optional<std::filesystem::path> file) {
        if (file && !file->empty() && chosen) chosen(*file);
    };
    if (auto window = sheetParent(*application_))
        panels_->beginSheet(panel, window, std::move(ended));
    else
        panels_->runModal(panel, std::move(ended));
}

}  // namespace zorvel::design
