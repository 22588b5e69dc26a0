#pragma once

#include "Platform/ApplicationAppearance.hpp"

namespace sim {

// The app's window appearance on a simulated Mac: only remembered.
class ApplicationAppearance final : public platform::ApplicationAppearance {
public:
    void setAppearanceName(std::optional<std::string> name) override { name_ = std::move(name); }
    std::optional<std::string> appearanceName() const override { return name_; }

private:
    std::optional<std::string> name_;
};

}  // namespace sim
