#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Application.hpp"
#include "Platform/FileLocations.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/SystemLog.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// Carries the Settings pane on screen across the relaunch that finishes an update, in
// "settings-update-resume.json": remembered just before the relaunch, read (and always deleted) once at the
// next launch. One object for the app, which the update side and the Settings window share. Main loop only.
class SettingsUpdateResume {
public:
    static constexpr const char* fileName = "settings-update-resume.json";
    static constexpr std::size_t largestFile = 4095;
    static constexpr double longestAgeSeconds = 600;

    struct Receipt {
        std::string pane;
        rt::Date writtenAt;
        friend bool operator==(const Receipt&, const Receipt&) = default;
    };

    struct Services {
        rt::MainLoop* loop = nullptr;
        std::shared_ptr<platform::Application> application;
        std::shared_ptr<platform::MainBundle> mainBundle;
        std::shared_ptr<platform::FileLocations> locations;
        std::shared_ptr<platform::SystemLog> systemLog;
    };

    explicit SettingsUpdateResume(Services services);

    // The pane to remember; the Settings root view sets it whenever it shows a pane.
    std::string pane = "general";
    // The folder of the file: Application Support and the bundle's name until the app sets its data folder.
    std::filesystem::path folder;
    // Whether Settings is on screen: until the app replaces it, whether a visible window's title holds
    // "Settings".
    std::function<bool()> settingsVisible;

    // Records the pane when Settings is on screen, else removes any older record.
    void remember();
    // Reads and deletes the file; calls `open` with its pane 1.0 s later when the record is acceptable.
    bool restore(std::function<void(std::string)> open);

    // The receipt of the file at `file`, when it holds an acceptable one; the file is deleted either way.
    static std::optional<Receipt> consume(const std::filesystem::path& file, rt::Date now);
    // The receipt those bytes hold, when it is acceptable at `now`.
    static std::optional<Receipt> decode(std::string_view bytes, rt::Date now);
    static std::string encode(const Receipt& receipt);

private:
    Services services_;
};

}  // namespace zorvel
