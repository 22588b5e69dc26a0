#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Subscription.hpp"

namespace platform {

// The look of this application's own windows.
class ApplicationAppearance {
public:
    // The system's appearance names.
    static constexpr const char* aqua = "NSAppearanceNameAqua";
    static constexpr const char* darkAqua = "NSAppearanceNameDarkAqua";

    virtual ~ApplicationAppearance() = default;
    // Absent: follow the system's appearance.
    virtual void setAppearanceName(std::optional<std::string> name) = 0;
    virtual std::optional<std::string> appearanceName() const = 0;

    // Whether the windows draw dark now: the set appearance, or the system's while none is set.
    virtual bool isDark() const = 0;
    // Called on the main loop each time isDark() changes.
    virtual Subscription onDarkChanged(std::function<void(bool dark)> callback) = 0;
};

}  // namespace platform
