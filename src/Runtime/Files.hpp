#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::files {

// The whole file, or absent when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);
// At most `limit` + 1 bytes from the file's start, so that a result longer than `limit` tells a caller that the
// file is larger than it takes, without reading all of it (a file of unknown size, such as /dev/zero, has no
// end). Absent when it cannot be read.
std::optional<std::string> readAtMost(const std::filesystem::path& path, std::size_t limit);

// Whether a write waits until its bytes are on the disk. A file that only running processes read (one that
// names a live process), or a diagnostic log that may lose its newest lines in a crash of the system, needs no
// wait of tens of milliseconds.
enum class Flush { toDisk, no };

// Writes through a temporary file in the same folder and renames it over the target, so a reader (or, when
// flushed to disk, a crash) sees either the old file or the new one, never a torn one.
// Throws std::filesystem::filesystem_error.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes, Flush flush = Flush::toDisk);
// The same for a secret such as a private key, flushed to disk: the file is readable and writable by its owner
// only from its first byte, never narrowed afterwards.
void writeAtomicallyOwnerOnly(const std::filesystem::path& path, std::string_view bytes);

// Removes, anywhere under `folder`, the temporary files that writeAtomically left behind in a process that is
// no longer running (one killed while it wrote). Those of running processes, this one's included, stay, and so
// does everything that fails to go. Returns how many were removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

// Writes the bytes over the file's own and cuts it to their length, creating it if need be. The file keeps its
// disk blocks: replacing a file frees the old one's, which on a disk mounted with "discard" waits for the device.
// Not atomic: a crash or a reader in another thread can see a mix of old and new, so it is only for snapshots
// that one thread writes and reads and that the next write replaces anyway.
// Throws std::filesystem::filesystem_error.
void overwriteInPlace(const std::filesystem::path& path, std::string_view bytes);

// One lock per file for the whole process: every writer of a shared log (the app's and the engines') takes
// the same one, so their read-trim-rewrite steps never interleave.
std::mutex& lockFor(const std::filesystem::path& path);

// Appends one line to a JSON-lines log and keeps only its newest `keepNewest` lines (the new one included).
// Empty lines disappear; a file that is not valid UTF-8 counts as empty. Every line ends with a line feed.
// The log is replaced atomically but not flushed to disk: its writers append from the main thread, which must
// not wait on the disk for a diagnostic line, and a program that crashes loses nothing (only a crash of the
// whole system can lose the newest lines).
// Takes lockFor(path). Throws std::filesystem::filesystem_error when the file cannot be written.
void appendLineKeepingNewest(const std::filesystem::path& path, std::string_view line, std::size_t keepNewest);
// The same for several lines in one write, in their order: a burst of records costs one replacement of the
// file, not one for each.
void appendLinesKeepingNewest(const std::filesystem::path& path, const std::vector<std::string>& added,
                              std::size_t keepNewest);

// Moves a file within its file system, failing with EEXIST instead of replacing an existing target.
// Throws std::filesystem::filesystem_error.
void moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace rt::files
