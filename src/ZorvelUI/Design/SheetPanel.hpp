#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Platform/Application.hpp"
#include "Platform/FilePanels.hpp"

namespace zorvel::design {

// How the app runs a save or open panel. Main loop only.
class SheetPanel {
public:
    SheetPanel(std::shared_ptr<platform::Application> application, std::shared_ptr<platform::FilePanels> panels)
        : application_(std::move(application)), panels_(std::move(panels)) {}

    // Activates the app, then runs the panel as a sheet on the key window (the main window when none is key)
    // when that window is visible, and as a modal panel otherwise. `chosen` hears the file when the panel
    // ends with one; a cancelled panel calls nothing.
    void present(const platform::FilePanel& panel, std::function<void(std::filesystem::path)> chosen) const;

private:
    std::shared_ptr<platform::Application> application_;
    std::shared_ptr<platform::FilePanels> panels_;
};

}  // namespace zorvel::design
