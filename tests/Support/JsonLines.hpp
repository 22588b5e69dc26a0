#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace testsupport {

// The lines of a log file, oldest first, without empty ones; none when there is no file. A last line whose
// newline was never written still counts.
inline std::vector<std::string> textLines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    const auto text = rt::files::read(file).value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The lines of a JSON-lines file, each parsed.
inline std::vector<rt::json::Value> jsonLines(const std::filesystem::path& file) {
    std::vector<rt::json::Value> out;
    for (const auto& line : textLines(file)) out.push_back(rt::json::parse(line));
    return out;
}

}  // namespace testsupport
