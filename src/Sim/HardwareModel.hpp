#pragma once

#include <optional>
#include <string>

#include "Platform/HardwareModel.hpp"

namespace sim {

// The simulated Mac's model identifier, as the test or the desktop sets it.
class HardwareModel final : public platform::HardwareModel {
public:
    explicit HardwareModel(std::optional<std::string> model = "MacBookPro18,3") : model_(std::move(model)) {}
    std::optional<std::string> modelIdentifier() const override { return model_; }

private:
    std::optional<std::string> model_;
};

}  // namespace sim
