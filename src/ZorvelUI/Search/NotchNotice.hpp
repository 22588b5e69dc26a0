#pragma once

#include <functional>
#include <memory>
#include <string>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/Geometry.hpp"
#include "Platform/Screens.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Runtime/Time.hpp"

namespace zorvel {

// The window a notice draws in: just below the menu bar, above other windows, never taking the keyboard.
// Frames are in screen space.
class NoticePanel {
public:
    virtual ~NoticePanel() = default;
    // Shows the title and the sentence under it; answers the size they need.
    virtual platform::Size setText(const std::string& title, const std::string& text) = 0;
    virtual void moveTo(platform::Point bottomLeft) = 0;
    // Brings it forward without making this app active.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
};

// Tells the person why an item they asked to open did not open: it stands behind the notch, where the Mac
// draws nothing and nothing can be clicked. A short note below the menu bar, under the item, for a few
// seconds. Main loop only.
class NotchNotice : public std::enable_shared_from_this<NotchNotice> {
public:
    static constexpr rt::Duration shownFor = rt::seconds(6);
    static constexpr const char* text =
        "macOS draws nothing under the camera, so it can't be clicked there. Hide a few items, or move it "
        "nearer the right end, to reach it.";

    struct Services {
        rt::MainLoop* loop = nullptr;
        std::shared_ptr<platform::Screens> screens;
        std::function<std::unique_ptr<NoticePanel>()> makePanel;
    };

    static std::shared_ptr<NotchNotice> make(Services services);

    // Shows the notice for the item (its frame as read, which lies behind the notch) until `shownFor` has
    // passed; a second notice takes the first one's place.
    void show(const MenuBarItem& item);
    bool isVisible() const { return visible_; }
    // "“Amphetamine” is behind the notch".
    static std::string title(const MenuBarItem& item);

private:
    explicit NotchNotice(Services services) : services_(std::move(services)) {}
    void close();

    Services services_;
    std::unique_ptr<NoticePanel> panel_;
    rt::TaskSlot closing_;
    bool visible_ = false;
};

}  // namespace zorvel
