#include "UpdateServer/ArchiveBuilder.hpp"

#include <memory>
#include <random>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <archive.h>
#include <archive_entry.h>

#include "Runtime/Json.hpp"

namespace updatefixtures {

namespace {

struct WriterCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFreer {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

void check(archive* a, int status) {
    if (status < ARCHIVE_WARN) throw std::runtime_error(archive_error_string(a) ? archive_error_string(a) : "archive");
}

}  // namespace

ArchiveBuilder& ArchiveBuilder::file(std::string path, std::string contents, unsigned mode) {
    entries_.push_back({Entry::Kind::file, std::move(path), std::move(contents), mode});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::folder(std::string path) {
    entries_.push_back({Entry::Kind::folder, std::move(path), {}, 0755});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::symlink(std::string path, std::string target) {
    entries_.push_back({Entry::Kind::symlink, std::move(path), std::move(target), 0755});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::hardlink(std::string path, std::string target) {
    entries_.push_back({Entry::Kind::hardlink, std::move(path), std::move(target), 0644});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::device(std::string path) {
    entries_.push_back({Entry::Kind::device, std::move(path), {}, 0644});
    return *this;
}

ArchiveBuilder& ArchiveBuilder::app(const std::string& name, const std::map<std::string, std::string>& info) {
    rt::json::Value object = rt::json::Value::object();
    for (const auto& [key, value] : info) object[key] = value;
    folder(name + ".app");
    folder(name + ".app/Contents");
    file(name + ".app/Contents/Info.json", rt::json::write(object, rt::json::Style::pretty));
    folder(name + ".app/Contents/MacOS");
    file(name + ".app/Contents/MacOS/" + name, "#!/bin/sh\necho " + name + "\n", 0755);
    return *this;
}

ArchiveBuilder& ArchiveBuilder::largeFile(std::string path, std::uint64_t bytes) {
    largeFiles_.emplace_back(std::move(path), bytes);
    return *this;
}

void ArchiveBuilder::write(const std::filesystem::path& path, Format format) const {
    std::unique_ptr<archive, WriterCloser> out(archive_write_new());
    if (format == Format::zip) {
        check(out.get(), archive_write_set_format_zip(out.get()));
        // Stored, not deflated, so that large random files cost no time.
        archive_write_set_options(out.get(), "zip:compression=store");
    } else {
        check(out.get(), archive_write_set_format_pax_restricted(out.get()));
        check(out.get(), archive_write_add_filter_gzip(out.get()));
        archive_write_set_options(out.get(), "gzip:compression-level=1");
    }
    check(out.get(), archive_write_open_filename(out.get(), path.c_str()));
    for (const auto& item : entries_) {
        std::unique_ptr<archive_entry, EntryFreer> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), item.path.c_str());
        archive_entry_set_perm(entry.get(), item.mode & 07777);
        switch (item.kind) {
            case Entry::Kind::file:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_size(entry.get(), static_cast<la_int64_t>(item.contents.size()));
                break;
            case Entry::Kind::folder: archive_entry_set_filetype(entry.get(), AE_IFDIR); break;
            case Entry::Kind::symlink:
                archive_entry_set_filetype(entry.get(), AE_IFLNK);
                archive_entry_set_symlink(entry.get(), item.contents.c_str());
                break;
            case Entry::Kind::hardlink:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_hardlink(entry.get(), item.contents.c_str());
                break;
            case Entry::Kind::device:
                archive_entry_set_filetype(entry.get(), AE_IFCHR);
                archive_entry_set_rdev(entry.get(), makedev(1, 3));
                break;
        }
        check(out.get(), archive_write_header(out.get(), entry.get()));
        if (item.kind == Entry::Kind::file && !item.contents.empty())
            archive_write_data(out.get(), item.contents.data(), item.contents.size());
    }
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> block(1 << 13);
    for (const auto& [name, bytes] : largeFiles_) {
        std::unique_ptr<archive_entry, EntryFreer> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes));
        check(out.get(), archive_write_header(out.get(), entry.get()));
        for (std::uint64_t left = bytes; left > 0;) {
            for (auto& word : block) word = random();
            auto piece = std::min<std::uint64_t>(left, block.size() * sizeof(std::uint64_t));
            archive_write_data(out.get(), block.data(), piece);
            left -= piece;
        }
    }
    check(out.get(), archive_write_close(out.get()));
}

}  // namespace updatefixtures
