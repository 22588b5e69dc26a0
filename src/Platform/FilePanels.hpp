#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Window.hpp"

namespace platform {

// A save or open panel: what it asks, where it starts, which files it offers.
struct FilePanel {
    enum class Kind { save, open };
    Kind kind = Kind::open;
    // The panel's message ("Choose where to save your Zorvel setup.").
    std::string message;
    // The default button's title; the system's own when empty.
    std::string prompt;
    // Where the panel opens; the home folder when empty.
    std::filesystem::path directory;
    // A save panel's suggested file name.
    std::string fileName;
    // Extensions without the dot; an open panel offers only these files and a save panel adds the first when
    // the name has none of them. An application bundle ("app") is one file, as the Finder shows it.
    std::vector<std::string> allowedExtensions{"json"};
};

// The system's file panels. Each ends on the main loop with the file chosen, or none when the person cancels.
class FilePanels {
public:
    using Ended = std::function<void(std::optional<std::filesystem::path>)>;

    virtual ~FilePanels() = default;
    // Slides the panel down from the window as a sheet; the rest of the app stays usable.
    virtual void beginSheet(const FilePanel& panel, const std::shared_ptr<Window>& window, Ended ended) = 0;
    // A panel of its own in front of every window; the app's other windows wait.
    virtual void runModal(const FilePanel& panel, Ended ended) = 0;
};

}  // namespace platform
