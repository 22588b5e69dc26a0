#pragma once

#include <filesystem>
#include <functional>

namespace zorvel {

// Whether the person allows problem reports to be sent over the internet, kept in "report.json" in the data
// folder. Off until the person turns it on; a missing or damaged file reads as off. Main loop only.
class ReportConsent {
public:
    // Reads the file once.
    explicit ReportConsent(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    bool sendingAllowed() const { return sendingAllowed_; }
    // In memory only; observers hear a real change.
    void setSendingAllowedInMemory(bool allowed);
    // The way callers change the consent: in memory, then the file rewritten atomically (also when the value
    // did not change). A failed write is dropped.
    void set(bool allowed);

    // Called when the value really changes.
    std::function<void()> onChanged;

private:
    std::filesystem::path file_;
    bool sendingAllowed_;
};

}  // namespace zorvel
