#pragma once

#include "Platform/Accessibility.hpp"

namespace sim {

class World;

// Accessibility trust of this process, the prompt, and the default messaging time-out.
class SimAccessibility final : public platform::Accessibility {
public:
    static constexpr double standardMessagingTimeout = 6.0;

    explicit SimAccessibility(World& world);

    bool isProcessTrusted() const override;
    bool isProcessTrustedWithPrompt(bool prompt) override;
    platform::AXElementRef applicationElement(platform::ProcessId pid) override;
    platform::AXElementRef systemWideElement() override;

    int promptCount() const;
    double defaultMessagingTimeout() const;
    void setDefaultMessagingTimeout(double seconds);

private:
    World& world_;
    int prompts_ = 0;
    double defaultTimeout_ = standardMessagingTimeout;
};

}  // namespace sim
