#pragma once

#include <cstdint>

namespace zorvel {

// Refresh passes may overlap while one waits for its scan or its captures. A pass that finishes after a newer
// one has been applied would put an older bar over a newer one, so it publishes and writes nothing.
class ScanSequence {
public:
    using Ticket = std::uint64_t;

    Ticket begin() { return ++started_; }
    // Whether the pass may apply what it found: no newer pass has been applied meanwhile.
    bool apply(Ticket ticket) {
        if (ticket < newestApplied_) return false;
        newestApplied_ = ticket;
        return true;
    }

private:
    Ticket started_ = 0;
    Ticket newestApplied_ = 0;
};

}  // namespace zorvel
