#pragma once

#include <optional>
#include <string>

namespace platform {

// The kernel's hardware-model query ("hw.model"): the Mac's model identifier, such as "MacBookPro18,3".
class HardwareModel {
public:
    virtual ~HardwareModel() = default;
    // None when the kernel gives no answer.
    virtual std::optional<std::string> modelIdentifier() const = 0;
};

}  // namespace platform
