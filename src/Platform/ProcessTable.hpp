#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One row of the kernel's process table.
struct ProcessRecord {
    std::int64_t pid = 0;
    std::uint32_t effectiveUserID = 0;
    std::string commandName;
    // Start time since 1970 (UTC).
    std::int64_t startSeconds = 0;
    std::int32_t startMicroseconds = 0;
};

// The kernel's process query.
class ProcessTable {
public:
    virtual ~ProcessTable() = default;
    // Every process; none when the query fails.
    virtual std::optional<std::vector<ProcessRecord>> allProcesses() const = 0;
    // The calling process's real user id.
    virtual std::uint32_t realUserID() const = 0;
};

}  // namespace platform
