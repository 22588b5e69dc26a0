#include "ZorvelUI/HotkeyLog.hpp"

#include <deque>
#include <fstream>
#include <sstream>
#include <string>

#include "Runtime/Date.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Utf8.hpp"

namespace zorvel {

void HotkeyLog::append(std::string_view key, std::string_view note) const noexcept {
    try {
        std::string line = rt::Date::fromWallTime(clock_()).iso8601();
        line.append(" key=").append(key).append(" ").append(note).append("\n");
        cutIfTooLarge();
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        out << line;
    } catch (...) {
        // The log is a diagnostic aid; losing a line must never disturb a hot key.
    }
}

void HotkeyLog::cutIfTooLarge() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    if (error || size <= cutAboveBytes) return;
    auto text = rt::files::read(file_);
    if (!text || !rt::isValidUtf8(*text)) return;

    std::deque<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        lines.push_back(std::move(line));
        if (lines.size() > keptLinesAfterCut) lines.pop_front();
    }
    std::string kept;
    for (const auto& line : lines) kept.append(line).append("\n");
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << kept;
}

}  // namespace zorvel
