#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Platform/SystemLog.hpp"

namespace sim {

// The system log of a simulated Mac: keeps every line for tests and tools to read.
class SystemLog final : public platform::SystemLog {
public:
    void write(std::string_view line) override;
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace sim
