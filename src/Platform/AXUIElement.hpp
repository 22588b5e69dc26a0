#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Geometry.hpp"
#include "Platform/RunningApplication.hpp"

namespace platform {

enum class AXError {
    success,
    failure,
    illegalArgument,
    invalidUIElement,  // the element is gone
    cannotComplete,    // the application did not answer within the messaging time-out
    attributeUnsupported,
    noValue,
    apiDisabled,  // this process is not trusted for Accessibility
    notImplemented,
};

class AXUIElement;
using AXElementRef = std::shared_ptr<AXUIElement>;

// An attribute's value: text, flag, number, a point or size (global display space), a rectangle, one element
// or a list of elements. Callers check that it holds the kind they expect.
using AXAttributeValue =
    std::variant<std::string, bool, double, Point, Size, Rect, AXElementRef, std::vector<AXElementRef>>;

// The attribute names in use.
namespace axAttribute {
inline constexpr std::string_view extrasMenuBar = "AXExtrasMenuBar";
inline constexpr std::string_view menuBar = "AXMenuBar";
inline constexpr std::string_view windows = "AXWindows";
inline constexpr std::string_view children = "AXChildren";
inline constexpr std::string_view position = "AXPosition";
inline constexpr std::string_view size = "AXSize";
inline constexpr std::string_view identifier = "AXIdentifier";
inline constexpr std::string_view title = "AXTitle";
inline constexpr std::string_view description = "AXDescription";
inline constexpr std::string_view help = "AXHelp";
inline constexpr std::string_view role = "AXRole";
inline constexpr std::string_view subrole = "AXSubrole";
}  // namespace axAttribute

// One user-interface element of some application, read through Accessibility. Reads block: an application that
// does not answer costs the element's messaging time-out.
class AXUIElement {
public:
    virtual ~AXUIElement() = default;

    virtual std::expected<AXAttributeValue, AXError> attributeValue(std::string_view attribute) const = 0;
    // Seconds that requests through this element wait for an answer; on the system-wide element it sets the
    // default for every element.
    virtual AXError setMessagingTimeout(double seconds) = 0;
    virtual ProcessId processIdentifier() const = 0;
};

}  // namespace platform
