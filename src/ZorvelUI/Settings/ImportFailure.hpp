#pragma once

#include <exception>
#include <filesystem>
#include <string>

namespace zorvel {

// What the Backup card says when importing `file` failed with `error`: the error's own sentence when it has
// one for the person, else one sentence as macOS words a file it cannot open, naming the file. What the
// error itself says (a decoder's complaint, a path) is for the log.
std::string importFailureText(const std::exception& error, const std::filesystem::path& file);

}  // namespace zorvel
