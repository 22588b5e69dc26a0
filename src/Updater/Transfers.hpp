#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Runtime/Task.hpp"
#include "Updater/HttpClient.hpp"

namespace updater {

// The two kinds of transfer an update needs, as tasks on the main loop. Cancelling the awaiting task stops
// the transfer.

struct FetchFailure {
    // The body was longer than the limit.
    bool tooLarge = false;
    HttpFailure failure;
};

// The whole body of a small document (a feed, release notes), at most `limit` bytes.
rt::Task<std::expected<std::string, FetchFailure>> fetchDocument(std::shared_ptr<HttpClient> http, std::string url,
                                                                 std::size_t limit);

struct DownloadFailure {
    enum class Kind {
        // The transfer failed; `failure` says how.
        transfer,
        // Fewer bytes came than announced.
        incomplete,
        // More was announced or came than announced or allowed; `description` says which.
        tooLarge,
        // The file could not be written.
        notWritten,
        cancelled,
    };
    Kind kind;
    HttpFailure failure;
    std::string description;
};

struct DownloadProgress {
    // The size to expect: the announced length, else the server's; called at most once.
    std::function<void(std::uint64_t)> lengthKnown;
    // Bytes written since the last call.
    std::function<void(std::uint64_t)> received;
};

// Streams a download into `file` (created or truncated). At most `maximumBytes` arrive, whatever the feed's
// announced length or the server's says: a length above it is refused before any byte is written, and a body
// that runs past the limit (or past either length) is cut there and refused. With a length, exactly that many
// bytes must arrive, and the download is done when they have, whether or not the server has ended the body;
// without one, the body ends where the server ends it. Returns the bytes written. On failure the file may hold
// a part; the caller removes it.
rt::Task<std::expected<std::uint64_t, DownloadFailure>> downloadToFile(std::shared_ptr<HttpClient> http,
                                                                       std::string url, std::filesystem::path file,
                                                                       std::optional<std::uint64_t> announced,
                                                                       std::uint64_t maximumBytes,
                                                                       DownloadProgress progress);

}  // namespace updater
