#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Screens.hpp"
#include "Sim/DisplaySpec.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

class World;

// The displays of the simulated Mac: which is primary (its frame starts at the origin) and which is main (it
// shows the status area). Every change posts the screen-parameters notification, as a burst when the faults
// ask for one.
class Displays final : public platform::Screens {
public:
    explicit Displays(World& world);

    void add(DisplaySpec display);
    void remove(platform::DisplayId id);
    void setFrame(platform::DisplayId id, platform::Rect frame);
    void setMain(platform::DisplayId id);
    // A new picture changes no screen parameters, so it posts nothing.
    void setDesktopPicture(platform::DisplayId id, DesktopPicture picture);
    // Auto-hide changes the visible frames, so it posts the notification too.
    void setMenuBarAutoHide(bool on);
    bool menuBarAutoHide() const;

    std::vector<DisplaySpec> blueprints() const;
    std::optional<DisplaySpec> mainDisplay() const;
    std::optional<DisplaySpec> display(platform::DisplayId id) const;
    platform::Screen screenOf(const DisplaySpec& display) const;
    // The notch gap of a display in global x, when it has one.
    static std::optional<std::pair<double, double>> notchGap(const DisplaySpec& display);
    // Moves on with every change of the displays, so that what is laid out on them can tell it is stale.
    std::uint64_t revision() const;

    // platform::Screens
    std::vector<platform::Screen> screens() const override;
    std::optional<platform::Screen> mainScreen() const override;
    platform::DisplayId mainDisplayId() const override;
    double primaryDisplayHeight() const override;
    platform::Subscription onScreenParametersChanged(std::function<void()> callback) override;

private:
    void changed();

    World& world_;
    std::vector<DisplaySpec> displays_;  // the primary first
    std::optional<platform::DisplayId> main_;
    bool autoHide_ = false;
    std::uint64_t revision_ = 0;
    Notifier<> parametersChanged_;
};

}  // namespace sim
