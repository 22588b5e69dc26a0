#include "ZorvelUI/Search/SecondaryBar.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"
#include "ZorvelUI/Search/SecondaryBarPlacement.hpp"
#include "ZorvelUI/Search/SecondaryBarState.hpp"

namespace zorvel {

std::shared_ptr<SecondaryBar> SecondaryBar::make(Services services, std::weak_ptr<AppModel> model) {
    return std::shared_ptr<SecondaryBar>(new SecondaryBar(std::move(services), std::move(model)));
}

SecondaryBar::SecondaryBar(Services services, std::weak_ptr<AppModel> model)
    : services_(std::move(services)),
      model_(std::move(model)),
      // The content lives inside the bar, so its tap can reach the bar directly.
      content_([this](const MenuBarItem& item) { tap(item); }, services_.barColour) {}

SecondaryBar::~SecondaryBar() { removeDismissMonitors(); }

void SecondaryBar::show(const std::vector<MenuBarItem>& items, std::optional<platform::Rect> anchor,
                        bool includeAlwaysHidden) {
    auto model = model_.lock();
    if (!model) return;
    includesAlwaysHidden_ = includeAlwaysHidden;
    std::optional<std::string> barColour;
    if (model->settings().pixelPerfectIconsEnabled) {
        if (services_.barColour) barColour = services_.barColour();
        if (!barColour) barColour = materialFallback;
    }
    content_.set(items, barColour);
    if (!panel_) panel_ = services_.makePanel();
    const auto size = panel_->setContent(content_);
    if (auto origin = SecondaryBarPlacement::origin(size, anchor, services_.screens->screens(),
                                                    services_.screens->mainScreen()))
        panel_->moveTo(*origin);
    panel_->orderFront();
    visible_ = true;
    installDismissMonitors();
    writeState(items);
}

void SecondaryBar::orderOutPanel() {
    if (panel_) panel_->orderOut();
}

void SecondaryBar::installDismissMonitors() {
    removeDismissMonitors();
    namespace masks = platform::eventMasks;
    auto weak = weak_from_this();
    auto mouse = services_.monitors->addGlobalMonitor(
        masks::leftMouseDown | masks::rightMouseDown, rt::callbackFor(weak, [](SecondaryBar& bar, const platform::Event& event) {
            if (!platform::postedBy(event, bar.services_.self)) bar.pressed();
        }));
    auto keys = services_.monitors->addGlobalMonitor(
        masks::keyDown, rt::callbackFor(weak, [](SecondaryBar& bar, const platform::Event& event) {
            if (!platform::postedBy(event, bar.services_.self)) bar.keyDown(event);
        }));
    for (auto handle : {mouse, keys})
        if (handle) dismissMonitors_.push_back(*handle);
}

void SecondaryBar::removeDismissMonitors() {
    for (auto handle : dismissMonitors_) services_.monitors->removeMonitor(handle);
    dismissMonitors_.clear();
}

void SecondaryBar::pressed() {
    if (!panel_ || !visible_) return;
    if (!panel_->frame().contains(services_.monitors->mouseLocation())) close();
}

void SecondaryBar::keyDown(const platform::Event& event) {
    if (event.keyCode == escapeKey) close();
}

void SecondaryBar::close() {
    orderOutPanel();
    setVisible(false);
    removeDismissMonitors();
    writeState({});
}

void SecondaryBar::tap(const MenuBarItem& item) {
    close();
    if (auto model = model_.lock()) model->activate(item.id, ClickKind::left);
}

void SecondaryBar::writeState(const std::vector<MenuBarItem>& items) {
    SecondaryBarState::State state{visible_, includesAlwaysHidden_, {}, {}};
    if (panel_) state.frame = panel_->frame();
    for (const auto& item : items) state.items.push_back(ItemChipContent::displayName(item));
    SecondaryBarState::write(services_.stateFolder, state);
}

}  // namespace zorvel
