#pragma once

#include <functional>
#include <optional>

namespace platform {

// The raw values are the system's.
enum class FocusAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

class FocusStatusCenter {
public:
    virtual ~FocusStatusCenter() = default;

    virtual FocusAuthorizationStatus authorizationStatus() const = 0;
    // Whether a Focus is on; absent when the system gives no Focus state (always so without authorization).
    virtual std::optional<bool> isFocused() const = 0;
    // Asks the person when the permission is not determined yet. The answer arrives on a thread of the
    // system's choosing.
    virtual void requestAuthorization(std::function<void(FocusAuthorizationStatus)> completion) = 0;
};

}  // namespace platform
