#pragma once

#include <string_view>

namespace platform {

// The unified system log: short lines, each prefixed with the product name by the caller. Any thread.
class SystemLog {
public:
    virtual ~SystemLog() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace platform
