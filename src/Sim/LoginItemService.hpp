#pragma once

#include <optional>
#include <vector>
#include <string>

#include "Platform/LoginItemService.hpp"

namespace sim {

// The app's login item on a simulated Mac. A test can make the next requests fail.
class LoginItemService final : public platform::LoginItemService {
public:
    Status status() const override { return status_; }
    void registerItem() override;
    void unregisterItem() override;
    void openSystemSettingsLoginItems() override {}

    // Every later request throws this error until cleared with none.
    void setFailure(std::optional<Error> failure) { failure_ = std::move(failure); }

    // "register" and "unregister", in the order asked.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    Status status_ = Status::notRegistered;
    std::optional<Error> failure_;
    std::vector<std::string> requests_;
};

}  // namespace sim
