#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Date.hpp"

namespace simdesktop {

// One entry of a folder as the Mac's file panels list it.
struct FolderEntry {
    enum class Type { folder, application, file };
    std::string name;
    std::filesystem::path path;
    Type type = Type::file;
    // Files only: a folder's or an application's size is not worked out.
    std::optional<std::uintmax_t> size;
    std::optional<rt::Date> modified;
    // What the Finder calls it: "Folder", "Application", "JSON", "Plain Text" and so on.
    std::string kind;
    // A file the panel lets the person choose; a folder is never chosen, only opened.
    bool choosable = false;
};

// A folder read as the Mac's panels show it: hidden files left out, an application bundle one file rather than
// a folder, the rest sorted by name whatever the letter case. `allowed` are the extensions without the dot
// that can be chosen (any file when empty). A folder that cannot be read lists nothing.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder, const std::vector<std::string>& allowed);

// A size as the Finder writes it: "Zero bytes", "812 bytes", "4 KB", "1.2 MB" (thousands, not 1024s).
std::string finderSize(std::uintmax_t bytes);

}  // namespace simdesktop
