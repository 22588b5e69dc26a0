#pragma once

#include <memory>
#include <mutex>

#include "Platform/ApplicationAppearance.hpp"
#include "Sim/SystemAppearance.hpp"

namespace sim {

// The app's window appearance on a simulated Mac: the appearance the app sets, or the Mac's own while it
// sets none. A change of what the windows draw is announced on the main loop.
class ApplicationAppearance final : public platform::ApplicationAppearance {
public:
    ApplicationAppearance(rt::MainLoop& loop, std::shared_ptr<SystemAppearance> system);

    void setAppearanceName(std::optional<std::string> name) override;
    std::optional<std::string> appearanceName() const override;
    bool isDark() const override;
    platform::Subscription onDarkChanged(std::function<void(bool dark)> callback) override;

private:
    static bool darkFor(const std::optional<std::string>& name, bool systemDark);

    std::shared_ptr<SystemAppearance> system_;
    mutable std::mutex mutex_;
    std::optional<std::string> name_;
    Notifier<bool> changed_;
    platform::Subscription systemChanges_;
};

}  // namespace sim
