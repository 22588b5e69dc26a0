#include "Sim/SystemLog.hpp"

namespace sim {

void SystemLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> SystemLog::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace sim
