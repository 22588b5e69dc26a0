#pragma once

#include <vector>

#include "Platform/ProcessTable.hpp"

namespace sim {

// A simulated Mac's processes, as a test lists them; the query can be made to fail.
class ProcessTable final : public platform::ProcessTable {
public:
    explicit ProcessTable(std::uint32_t realUserID = 501) : uid_(realUserID) {}

    std::optional<std::vector<platform::ProcessRecord>> allProcesses() const override {
        if (fails) return std::nullopt;
        return processes;
    }
    std::uint32_t realUserID() const override { return uid_; }

    std::vector<platform::ProcessRecord> processes;
    bool fails = false;

private:
    std::uint32_t uid_;
};

}  // namespace sim
