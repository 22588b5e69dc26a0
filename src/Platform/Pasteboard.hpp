#pragma once

#include <optional>
#include <string>

namespace platform {

// The general pasteboard, for plain text.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    // Empties it of every item and type.
    virtual void clearContents() = 0;
    // Adds plain text; false when the pasteboard refused it.
    virtual bool setString(const std::string& text) = 0;
    // The plain text on it, if any.
    virtual std::optional<std::string> string() const = 0;
};

}  // namespace platform
