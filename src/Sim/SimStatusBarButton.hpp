#pragma once

#include <memory>

#include "Platform/StatusBarButton.hpp"
#include "Sim/BarItem.hpp"

namespace sim {

class World;

// The button of one of this process's status items.
class SimStatusBarButton final : public platform::StatusBarButton {
public:
    SimStatusBarButton(std::shared_ptr<World> world, ItemId item);

    std::string title() const override;
    void setTitle(std::string title) override;
    platform::ImageRef image() const override;
    void setImage(platform::ImageRef image) override;
    std::string toolTip() const override;
    void setToolTip(std::string toolTip) override;
    bool isHidden() const override;
    void setHidden(bool hidden) override;
    bool isHighlighted() const override;
    void setHighlighted(bool highlighted) override;
    void setAction(Action action) override;
    std::optional<platform::StatusItemWindow> window() const override;

private:
    BarItem::Button read() const;
    void change(const std::function<void(BarItem::Button&)>& fn);

    std::shared_ptr<World> world_;
    ItemId item_;
};

}  // namespace sim
