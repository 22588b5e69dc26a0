#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace zorvel {

// Why committing an imported setup failed: the error domain "Zorvel.SettingsImport" with its code, the text
// the General pane shows, and, under "ZorvelBackupURL", the copy of the setup kept before the import.
class SetupImportError : public std::runtime_error {
public:
    static constexpr const char* domain = "Zorvel.SettingsImport";
    static constexpr const char* backupURLKey = "ZorvelBackupURL";
    enum class Code { replacementFailed = 1, alreadyRunning = 2 };

    SetupImportError(Code code, std::string description, std::optional<std::filesystem::path> backupURL)
        : std::runtime_error(std::move(description)), code_(code), backupURL_(std::move(backupURL)) {}

    Code code() const { return code_; }
    const std::optional<std::filesystem::path>& backupURL() const { return backupURL_; }

private:
    Code code_;
    std::optional<std::filesystem::path> backupURL_;
};

}  // namespace zorvel
