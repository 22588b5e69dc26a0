#pragma once

#include <memory>
#include <optional>

#include "Platform/AXUIElement.hpp"
#include "Sim/BarItem.hpp"

namespace sim {

class World;

// An Accessibility element of the simulated Mac: the system-wide element, an application, its extras menu
// bar (the status items it shows) or one of those items. Reads of a hung or slow application cost time on the
// world's clock, up to the messaging time-out.
class SimAXElement final : public platform::AXUIElement {
public:
    enum class Kind { systemWide, application, extrasMenuBar, menuBarItem };

    SimAXElement(std::weak_ptr<World> world, Kind kind, platform::ProcessId pid, ItemId item = 0);

    std::expected<platform::AXAttributeValue, platform::AXError> attributeValue(
        std::string_view attribute) const override;
    platform::AXError setMessagingTimeout(double seconds) override;
    platform::ProcessId processIdentifier() const override { return pid_; }

private:
    std::expected<platform::AXAttributeValue, platform::AXError> answer(World& world,
                                                                       std::string_view attribute) const;
    std::expected<platform::AXAttributeValue, platform::AXError> itemAnswer(World& world,
                                                                           std::string_view attribute) const;
    platform::AXElementRef child(Kind kind, ItemId item = 0) const;

    std::weak_ptr<World> world_;
    Kind kind_;
    platform::ProcessId pid_;
    ItemId item_;
    std::optional<double> timeout_;
};

}  // namespace sim
