#pragma once

#include "ZorvelUI/AppearanceOverlayController.hpp"
#include "ZorvelUI/RevealGestures.hpp"
#include "ZorvelUI/SecondaryBarController.hpp"

namespace zorvel {

// The app model's neighbours whose own parts of the app are not built yet: they take their calls and show
// nothing.
class NoAppearanceOverlay final : public AppearanceOverlayController {
public:
    void apply(const Appearance&) override {}
};

class NoRevealGestures final : public RevealGestures {
public:
    void update(bool, bool) override {}
};

class NoSecondaryBar final : public SecondaryBarController {
public:
    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool includesAlwaysHidden() const override { return includesAlwaysHidden_; }
    void show(const std::vector<MenuBarItem>&, std::optional<platform::Rect>, bool includeAlwaysHidden) override {
        includesAlwaysHidden_ = includeAlwaysHidden;
        visible_ = true;
    }
    void orderOutPanel() override {}
    void removeDismissMonitors() override {}
    void writeState(const std::vector<MenuBarItem>&) override {}

private:
    bool visible_ = false;
    bool includesAlwaysHidden_ = false;
};

}  // namespace zorvel
