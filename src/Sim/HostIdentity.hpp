#pragma once

#include <optional>
#include <string>

#include "Platform/HostIdentity.hpp"

namespace sim {

// A simulated Mac's name and hardware identifier, as the test or scenario sets them.
class HostIdentity final : public platform::HostIdentity {
public:
    HostIdentity(std::optional<std::string> name, std::optional<std::string> hardwareIdentifier)
        : name_(std::move(name)), hardware_(std::move(hardwareIdentifier)) {}

    std::optional<std::string> localizedName() const override { return name_; }
    std::optional<std::string> hardwareIdentifier() const override { return hardware_; }

private:
    std::optional<std::string> name_;
    std::optional<std::string> hardware_;
};

}  // namespace sim
