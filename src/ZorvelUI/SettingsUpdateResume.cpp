#include "ZorvelUI/SettingsUpdateResume.hpp"

#include <algorithm>

#include "Runtime/Files.hpp"

namespace zorvel {

namespace fs = std::filesystem;

SettingsUpdateResume::SettingsUpdateResume(Services services) : services_(std::move(services)) {
    folder = services_.locations->applicationSupportDirectory() /
             services_.mainBundle->infoValue("CFBundleName").value_or("App");
    settingsVisible = [application = std::weak_ptr(services_.application)] {
        auto live = application.lock();
        if (!live) return false;
        auto windows = live->windows();
        return std::ranges::any_of(windows, [](const std::shared_ptr<platform::Window>& window) {
            return window->isVisible() && window->title().find("Settings") != std::string::npos;
        });
    };
}

void SettingsUpdateResume::remember() {
    const auto file = folder / fileName;
    std::error_code ignored;
    if (!settingsVisible || !settingsVisible()) {
        fs::remove(file, ignored);
        return;
    }
    Receipt receipt{pane, rt::Date::fromWallTime(services_.loop->wallNow())};
    try {
        fs::create_directories(folder);
        rt::files::writeAtomically(file, encode(receipt));
    } catch (const fs::filesystem_error& error) {
        services_.systemLog->write("Could not remember Settings for update: " + error.code().message());
    }
}

std::optional<SettingsUpdateResume::Receipt> SettingsUpdateResume::consume(const fs::path& file, rt::Date now) {
    auto bytes = rt::files::read(file);
    std::error_code ignored;
    fs::remove(file, ignored);
    if (!bytes) return std::nullopt;
    return decode(*bytes, now);
}

bool SettingsUpdateResume::restore(std::function<void(std::string)> open) {
    auto receipt = consume(folder / fileName, rt::Date::fromWallTime(services_.loop->wallNow()));
    if (!receipt) return false;
    services_.loop->schedule(rt::seconds(1.0), [open = std::move(open), pane = receipt->pane] { open(pane); });
    return true;
}

}  // namespace zorvel
