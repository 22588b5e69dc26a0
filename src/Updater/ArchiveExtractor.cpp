#include "Updater/ArchiveExtractor.hpp"

#include <memory>
#include <optional>

#include <sys/stat.h>

#include <archive.h>
#include <archive_entry.h>

#include "Updater/ExtractedLinks.hpp"

namespace updater {

namespace {

namespace fs = std::filesystem;
ExtractionFailure refused(std::string reason) { return {ExtractionFailure::Kind::refused, std::move(reason)}; }
ExtractionFailure unreadable(std::string reason) { return {ExtractionFailure::Kind::unreadable, std::move(reason)}; }
ExtractionFailure notWritten(std::string reason) { return {ExtractionFailure::Kind::notWritten, std::move(reason)}; }

struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

std::string describe(archive* a, const char* fallback) {
    const char* message = archive_error_string(a);
    return message ? message : fallback;
}

// The entry's path as a relative, normalised path inside one top-level folder; none when it is absolute or
// climbs out with "..".
std::optional<fs::path> safeRelative(const char* name) {
    if (!name || !*name) return std::nullopt;
    fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
    fs::path clean;
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
        if (part == "." || part.empty()) continue;
        clean /= part;
    }
    if (clean.empty()) return std::nullopt;
    return clean;
}

fs::path topFolder(const fs::path& relative) { return *relative.begin(); }

// Unpacks the archive's entries under `root`, keeping the links it puts down in `links`.
std::optional<ExtractionFailure> unpack(const fs::path& archivePath, std::uintmax_t archiveSize, const fs::path& root,
                                        const ExtractionLimits& limits, const std::function<void(double)>& progress,
                                        ExtractedLinks& links) {
    std::unique_ptr<archive, ReadCloser> reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_support_format_gnutar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_bzip2(reader.get());
    archive_read_support_filter_xz(reader.get());
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), 1 << 16) != ARCHIVE_OK)
        return unreadable(describe(reader.get(), "The archive could not be opened."));

    std::unique_ptr<archive, WriteCloser> writer(archive_write_disk_new());
    // Entries are checked above all else here; the writer's own guards are a second line. Paths reach it
    // absolute (under the canonical destination, so that no link of ours is on the way), not through the
    // process's working folder.
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                     ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE);
    auto report = [&] {
        if (progress && archiveSize > 0)
            progress(std::min(1.0, static_cast<double>(archive_filter_bytes(reader.get(), -1)) /
                                       static_cast<double>(archiveSize)));
    };
    std::optional<fs::path> top;
    std::size_t entries = 0;
    std::uint64_t written = 0;
    archive_entry* entry = nullptr;
    while (true) {
        int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return unreadable(describe(reader.get(), "The archive is damaged."));
        if (++entries > limits.maximumEntries) return refused("The archive holds too many entries.");

        const char* name = archive_entry_pathname(entry);
        auto relative = safeRelative(name);
        if (!relative) return refused(std::string("The archive holds an entry outside the app: ") + (name ? name : ""));
        if (!top) top = topFolder(*relative);
        if (topFolder(*relative) != *top) return refused("The archive holds more than the app.");
        // Where the entry lands once the links put down before it are followed: behind a link, a path can
        // lead anywhere.
        auto place = links.resolve(*relative, false);
        if (!liesIn(place, *top)) return refused("The archive holds an entry outside the app: " + std::string(name));
        if (*place != *relative) return refused("The archive holds an entry behind a link: " + std::string(name));
        if (archive_entry_hardlink(entry)) return refused("The archive holds a hard link.");
        auto mode = archive_entry_mode(entry);
        if (mode & (S_ISUID | S_ISGID | S_ISVTX)) return refused("The archive holds a file with a set-id bit.");
        auto type = archive_entry_filetype(entry);
        if (type == AE_IFLNK) {
            const char* target = archive_entry_symlink(entry);
            if (!target || !*target) return refused("The archive holds a link to nothing.");
            links.add(*relative, target);
            if (!liesIn(links.resolve(*relative, true), *top))
                return refused("The archive holds a link that leaves the app.");
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return refused("The archive holds a device, a pipe or a socket.");
        }
        if (type == AE_IFREG && archive_entry_size_is_set(entry)) {
            auto size = static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
            if (size > limits.maximumBytes - written) return refused("The archive unpacks to more than allowed.");
        }

        archive_entry_set_pathname(entry, (root / *relative).c_str());
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            return notWritten(describe(writer.get(), "A file of the update could not be written."));
        if (type == AE_IFREG) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            while (true) {
                int read = archive_read_data_block(reader.get(), &block, &size, &offset);
                if (read == ARCHIVE_EOF) break;
                if (read != ARCHIVE_OK && read != ARCHIVE_WARN)
                    return unreadable(describe(reader.get(), "The archive is damaged."));
                if (size > limits.maximumBytes - written) return refused("The archive unpacks to more than allowed.");
                written += size;
                if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK)
                    return notWritten(describe(writer.get(), "A file of the update could not be written."));
                report();
            }
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            return notWritten(describe(writer.get(), "A file of the update could not be written."));
        report();
    }
    if (!top) return unreadable("The archive is empty.");
    // A later link can move where an earlier one leads (one that climbs out of a name not made yet).
    if (links.firstLeaving(*top)) return refused("The archive holds a link that leaves the app.");
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return notWritten(describe(writer.get(), "A file of the update could not be written."));
    if (progress) progress(1.0);
    return std::nullopt;
}

}  // namespace

std::optional<ExtractionFailure> extractArchive(const fs::path& archivePath, const fs::path& destination,
                                                      const ExtractionLimits& limits,
                                                      const std::function<void(double)>& progress) {
    std::error_code error;
    const auto archiveSize = fs::file_size(archivePath, error);
    if (error) return unreadable("The archive could not be read.");
    const auto root = fs::canonical(destination, error);
    if (error) return notWritten("The folder to unpack into is missing.");

    ExtractedLinks links;
    auto failure = unpack(archivePath, archiveSize, root, limits, progress, links);
    // Whatever stopped the archive, none of its links stays behind to lead anywhere.
    if (failure) links.removeFrom(root);
    return failure;
}

}  // namespace updater
