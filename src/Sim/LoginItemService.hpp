#pragma once

#include <optional>
#include <vector>
#include <string>

#include "Platform/LoginItemService.hpp"

namespace sim {

// The app's login item on a simulated Mac. A test can make the next requests fail, or leave a registration
// waiting for the person's approval.
class LoginItemService final : public platform::LoginItemService {
public:
    Status status() const override { return status_; }
    void registerItem() override;
    void unregisterItem() override;
    void openSystemSettingsLoginItems() override { ++settingsOpened_; }

    void setStatus(Status status) { status_ = status; }
    // Every later request throws this error until cleared with none.
    void setFailure(std::optional<Error> failure) { failure_ = std::move(failure); }
    void setRegistrationNeedsApproval(bool needs) { needsApproval_ = needs; }

    // "register" and "unregister", in the order asked.
    const std::vector<std::string>& requests() const { return requests_; }
    int settingsOpened() const { return settingsOpened_; }

private:
    Status status_ = Status::notRegistered;
    std::optional<Error> failure_;
    bool needsApproval_ = false;
    std::vector<std::string> requests_;
    int settingsOpened_ = 0;
};

}  // namespace sim
