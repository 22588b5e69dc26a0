#pragma once

#include <string>
#include <vector>

#include "ZorvelUI/AppearanceOverlayController.hpp"
#include "ZorvelUI/RevealGestures.hpp"
#include "ZorvelUI/SecondaryBarController.hpp"

namespace testsupport {

struct FakeOverlay : zorvel::AppearanceOverlayController {
    void apply(const zorvel::Appearance& appearance) override { applied.push_back(appearance); }
    std::vector<zorvel::Appearance> applied;
};

struct FakeGestures : zorvel::RevealGestures {
    void update(bool hover, bool scroll) override { updates.emplace_back(hover, scroll); }
    std::vector<std::pair<bool, bool>> updates;
};

// Lists what it was shown; writes no file.
struct FakeSecondaryBar : zorvel::SecondaryBarController {
    bool isVisible() const override { return visible; }
    void setVisible(bool isVisible) override { visible = isVisible; }
    bool includesAlwaysHidden() const override { return alwaysHidden; }
    void show(const std::vector<zorvel::MenuBarItem>& items, std::optional<platform::Rect> anchor,
              bool includeAlwaysHidden) override {
        alwaysHidden = includeAlwaysHidden;
        visible = true;
        shown = items;
        shownUnder = anchor;
        ++showCount;
    }
    void orderOutPanel() override { ++orderedOut; }
    void removeDismissMonitors() override { ++monitorsRemoved; }
    void writeState(const std::vector<zorvel::MenuBarItem>& items) override { stateWrites.push_back(items.size()); }

    bool visible = false;
    bool alwaysHidden = false;
    std::vector<zorvel::MenuBarItem> shown;
    std::optional<platform::Rect> shownUnder;
    int showCount = 0;
    int orderedOut = 0;
    int monitorsRemoved = 0;
    std::vector<std::size_t> stateWrites;
};

struct FakeAccessibility : platform::Accessibility {
    bool isProcessTrusted() const override { return trusted; }
    bool isProcessTrustedWithPrompt(bool prompt) override {
        if (prompt) ++prompts;
        return trusted;
    }
    platform::AXElementRef applicationElement(platform::ProcessId) override { return nullptr; }
    platform::AXElementRef systemWideElement() override { return nullptr; }
    bool trusted = true;
    int prompts = 0;
};

}  // namespace testsupport
