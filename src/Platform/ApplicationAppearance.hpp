#pragma once

#include <optional>
#include <string>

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
};

}  // namespace platform
