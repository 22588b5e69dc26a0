#pragma once

#include "ZorvelUI/AppearanceOverlayController.hpp"
#include "ZorvelUI/RevealGestures.hpp"
#include "ZorvelUI/SecondaryBarController.hpp"

namespace simdesktop {

// The model's neighbours that this build does not draw yet: the menu-bar look, hover and scroll reveals, and
// the secondary bar. They keep the state the model reads back and show nothing.
struct QuietNeighbours {
    struct Overlay final : zorvel::AppearanceOverlayController {
        void apply(const zorvel::Appearance&) override {}
    };
    struct Gestures final : zorvel::RevealGestures {
        void update(bool, bool) override {}
    };
    struct SecondaryBar final : zorvel::SecondaryBarController {
        bool isVisible() const override { return visible; }
        void setVisible(bool isVisible) override { visible = isVisible; }
        bool includesAlwaysHidden() const override { return alwaysHidden; }
        void show(const std::vector<zorvel::MenuBarItem>&, std::optional<platform::Rect>,
                  bool includeAlwaysHidden) override {
            alwaysHidden = includeAlwaysHidden;
            visible = true;
        }
        void orderOutPanel() override {}
        void removeDismissMonitors() override {}
        void writeState(const std::vector<zorvel::MenuBarItem>&) override {}

        bool visible = false;
        bool alwaysHidden = false;
    };
};

}  // namespace simdesktop
