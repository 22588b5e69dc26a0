#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace updater {

// What an update archive may hold at most.
struct ExtractionLimits {
    std::uint64_t maximumBytes = std::uint64_t(2) << 30;  // of all files together
    std::size_t maximumEntries = 50000;
};

struct ExtractionFailure {
    enum class Kind {
        // An entry we do not unpack: an absolute path, "..", a link leaving the app (followed through the
        // archive's other links), an entry behind a link, a hard link, a device, a set-id bit, or more than the
        // limits allow.
        refused,
        // The archive is damaged or of a kind we do not read.
        unreadable,
        // The files could not be written (a full disk, a folder we may not write).
        notWritten,
    };
    Kind kind;
    std::string reason;
};

// Unpacks a zip or tar archive (gzip, bzip2 or xz compressed) into `destination`, which must exist and be
// empty. Every entry must lie inside one top-level folder, the app. Progress goes from 0 to 1 with the share
// of the archive read. Returns the failure, none on success; after a failure the destination may hold part
// of the archive (but none of its links), which the caller removes. Any thread.
std::optional<ExtractionFailure> extractArchive(const std::filesystem::path& archive,
                                                      const std::filesystem::path& destination,
                                                      const ExtractionLimits& limits,
                                                      const std::function<void(double)>& progress);

}  // namespace updater
