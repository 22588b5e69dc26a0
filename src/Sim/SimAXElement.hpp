#pragma once

#include <memory>
#include <optional>

#include "Platform/AXUIElement.hpp"
#include "Sim/BarItem.hpp"

namespace sim {

class World;

// An Accessibility element of the simulated Mac: the system-wide element, an application, its extras menu
// bar (the status items it shows) or one of those items; the frontmost application's menu bar and its
// titles; from OS 27 on the menu-bar agent's bar windows (one per display), their cells and each cell's first
// child, which belongs to the process that owns the item. Reads of a hung or slow application cost time on
// the world's clock, up to the messaging time-out.
class SimAXElement final : public platform::AXUIElement {
public:
    enum class Kind {
        systemWide,
        application,
        extrasMenuBar,
        menuBarItem,
        menuBar,
        menuTitle,  // `item` is its index: the Apple menu first
        barWindow,
        barCell,  // `item` 0 is the overflow chevron
        cellContent,
    };

    SimAXElement(std::weak_ptr<World> world, Kind kind, platform::ProcessId pid, ItemId item = 0,
                 platform::DisplayId display = 0);

    std::expected<platform::AXAttributeValue, platform::AXError> attributeValue(
        std::string_view attribute) const override;
    platform::AXError setMessagingTimeout(double seconds) override;
    platform::ProcessId processIdentifier() const override { return pid_; }

private:
    std::expected<platform::AXAttributeValue, platform::AXError> answer(World& world,
                                                                       std::string_view attribute) const;
    std::expected<platform::AXAttributeValue, platform::AXError> itemAnswer(World& world,
                                                                           std::string_view attribute) const;
    std::expected<platform::AXAttributeValue, platform::AXError> applicationAnswer(World& world,
                                                                                  std::string_view attribute) const;
    std::expected<platform::AXAttributeValue, platform::AXError> menuAnswer(World& world,
                                                                           std::string_view attribute) const;
    std::expected<platform::AXAttributeValue, platform::AXError> barAnswer(World& world,
                                                                          std::string_view attribute) const;
    platform::AXElementRef child(Kind kind, ItemId item = 0, platform::DisplayId display = 0) const;

    std::weak_ptr<World> world_;
    Kind kind_;
    platform::ProcessId pid_;
    ItemId item_;
    platform::DisplayId display_;
    std::optional<double> timeout_;
};

}  // namespace sim
