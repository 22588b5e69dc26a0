#pragma once

#include <memory>

#include "Platform/DesktopPictures.hpp"
#include "Sim/DisplaySpec.hpp"

namespace sim {

class World;

// The simulated Mac's desktop pictures: each display shows the light or the dark picture, or none (a
// picture whose file cannot be read). A picture is 512 x 320 pixels, stretched over its display; every
// display of one kind shows the same picture object, which the desktop window draws too.
class DesktopPictures final : public platform::DesktopPictures {
public:
    explicit DesktopPictures(std::shared_ptr<World> world) : world_(std::move(world)) {}

    static platform::ImageRef picture(DesktopPicture kind);

    platform::ImageRef desktopPicture(platform::DisplayId display) const override;

private:
    std::shared_ptr<World> world_;
};

}  // namespace sim
