#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace updatefixtures {

// Writes update archives, well-formed or hostile, for the tests, the benchmark and the developer's feed
// server.
class ArchiveBuilder {
public:
    enum class Format { tarGzip, zip };

    struct Entry {
        enum class Kind { file, folder, symlink, hardlink, device };
        Kind kind = Kind::file;
        std::string path;
        std::string contents;  // a file's bytes; a link's target
        unsigned mode = 0644;
    };

    ArchiveBuilder& file(std::string path, std::string contents, unsigned mode = 0644);
    ArchiveBuilder& folder(std::string path);
    ArchiveBuilder& symlink(std::string path, std::string target);
    ArchiveBuilder& hardlink(std::string path, std::string target);
    ArchiveBuilder& device(std::string path);
    // A simulated app: "NAME.app/Contents/Info.json" with these entries, and a small program file.
    ArchiveBuilder& app(const std::string& name, const std::map<std::string, std::string>& info);
    // One large file of `bytes` pseudo-random bytes (that do not compress), written in pieces.
    ArchiveBuilder& largeFile(std::string path, std::uint64_t bytes);

    // Throws std::runtime_error when the archive cannot be written.
    void write(const std::filesystem::path& archive, Format format = Format::tarGzip) const;

private:
    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, std::uint64_t>> largeFiles_;
};

}  // namespace updatefixtures
