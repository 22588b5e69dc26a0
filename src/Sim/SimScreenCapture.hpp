#pragma once

#include "Platform/ScreenCapture.hpp"

namespace sim {

class World;

// Screen capture of the simulated Mac: every seated status item has a window at the status layer; captures
// are drawn by the bar renderer. Permission, missing windows and failing captures are knobs.
class SimScreenCapture final : public platform::ScreenCapture {
public:
    explicit SimScreenCapture(World& world);

    rt::Task<platform::ShareableContent> shareableContent(bool excludingDesktopWindows,
                                                          bool onScreenWindowsOnly) override;
    rt::Task<platform::ImageRef> captureImage(platform::ContentFilter filter,
                                              platform::StreamConfiguration configuration) override;
    bool preflightAccess() const override;
    void requestAccess() override;

    // How often the system prompted for access (once at most, while capture is not allowed), and whether the
    // person's answer allows capture from the next launch on.
    int accessPrompts() const;
    bool allowedAtNextLaunch() const;

private:
    World& world_;
    int accessPrompts_ = 0;
    bool grantedForNextLaunch_ = false;
};

}  // namespace sim
