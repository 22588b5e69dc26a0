#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/GlobalEventMonitors.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Screens.hpp"
#include "ZorvelUI/Search/ItemPicture.hpp"
#include "ZorvelUI/Search/SecondaryBarContent.hpp"
#include "ZorvelUI/SecondaryBarController.hpp"

namespace zorvel {

class AppModel;

// The window the secondary bar draws in: a panel at the status-bar level that never takes the keyboard.
// Frames are in screen space.
class SecondaryBarPanel {
public:
    virtual ~SecondaryBarPanel() = default;
    // Shows `content` and answers the size it needs.
    virtual platform::Size setContent(SecondaryBarContent& content) = 0;
    virtual void moveTo(platform::Point bottomLeft) = 0;
    virtual platform::Rect frame() const = 0;
    // Brings it forward without making this app active.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
};

// The hidden items in a bar just below the menu bar, under the app's icon. It closes on a click on one of its
// items (which then opens), on a press outside it in another app, and on Escape sent to another app; input
// this process synthesized itself is not the person's and closes nothing. Each show, refresh and close writes
// "secondary-bar.json". Holds the model weakly. Main loop only.
class SecondaryBar final : public SecondaryBarController, public std::enable_shared_from_this<SecondaryBar> {
public:
    static constexpr platform::KeyCode escapeKey = 53;
    static constexpr const char* materialFallback = "#333333";

    struct Services {
        std::shared_ptr<platform::GlobalEventMonitors> monitors;
        std::shared_ptr<platform::Screens> screens;
        platform::ProcessId self = 0;
        // "~/Library/Application Support/Zorvel", where the state file goes; not made here.
        std::filesystem::path stateFolder;
        // The menu bar's sampled colour.
        ItemPicture::BarColour barColour;
        std::function<std::unique_ptr<SecondaryBarPanel>()> makePanel;
    };

    static std::shared_ptr<SecondaryBar> make(Services services, std::weak_ptr<AppModel> model);
    ~SecondaryBar() override;

    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool includesAlwaysHidden() const override { return includesAlwaysHidden_; }
    void show(const std::vector<MenuBarItem>& items, std::optional<platform::Rect> anchor,
              bool includeAlwaysHidden) override;
    void orderOutPanel() override;
    void removeDismissMonitors() override;
    void writeState(const std::vector<MenuBarItem>& items) override;

    SecondaryBarContent& content() { return content_; }
    SecondaryBarPanel* panel() const { return panel_.get(); }

private:
    SecondaryBar(Services services, std::weak_ptr<AppModel> model);

    void installDismissMonitors();
    void close();
    void tap(const MenuBarItem& item);
    void pressed();
    void keyDown(const platform::Event& event);

    Services services_;
    std::weak_ptr<AppModel> model_;
    SecondaryBarContent content_;
    std::unique_ptr<SecondaryBarPanel> panel_;
    std::vector<platform::MonitorHandle> dismissMonitors_;
    bool visible_ = false;
    bool includesAlwaysHidden_ = false;
};

}  // namespace zorvel
