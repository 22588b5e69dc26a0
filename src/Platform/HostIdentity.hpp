#pragma once

#include <optional>
#include <string>

namespace platform {

// Who this Mac is.
class HostIdentity {
public:
    virtual ~HostIdentity() = default;
    // The computer name that the system shows; none when it has none.
    virtual std::optional<std::string> localizedName() const = 0;
    // The machine's own hardware identifier, which no copied file carries over to another Mac.
    virtual std::optional<std::string> hardwareIdentifier() const = 0;
};

}  // namespace platform
