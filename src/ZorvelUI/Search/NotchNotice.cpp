#include "ZorvelUI/Search/NotchNotice.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"
#include "ZorvelUI/Search/SecondaryBarPlacement.hpp"

namespace zorvel {

std::shared_ptr<NotchNotice> NotchNotice::make(Services services) {
    return std::shared_ptr<NotchNotice>(new NotchNotice(std::move(services)));
}

std::string NotchNotice::title(const MenuBarItem& item) {
    return "\u201C" + ItemChipContent::displayName(item) + "\u201D is behind the notch";
}

void NotchNotice::show(const MenuBarItem& item) {
    if (!panel_) panel_ = services_.makePanel();
    const auto size = panel_->setText(title(item), text);
    // The item's frame is in display space, y downwards; the panel is placed in screen space.
    const auto& frame = item.frame;
    const auto anchor = platform::Rect::make(frame.minX(), services_.screens->primaryDisplayHeight() - frame.maxY(),
                                             frame.width(), frame.height());
    if (auto origin = SecondaryBarPlacement::origin(size, anchor, services_.screens->screens(),
                                                    services_.screens->mainScreen()))
        panel_->moveTo(*origin);
    panel_->orderFront();
    visible_ = true;
    closing_.replace(rt::spawnFor(*services_.loop, shownFor, weak_from_this(), &NotchNotice::close));
}

void NotchNotice::close() {
    if (panel_) panel_->orderOut();
    visible_ = false;
}

}  // namespace zorvel
