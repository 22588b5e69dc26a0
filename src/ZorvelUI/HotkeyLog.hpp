#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "Runtime/Time.hpp"

namespace zorvel {

// "hotkey-log.txt": one plain line a hot-key firing or failed activation, "<ISO time> key=<stableKey> <note>".
// Cut to its newest lines once it grows past a limit. Written on the main thread; never fails towards callers.
class HotkeyLog {
public:
    using Clock = std::function<rt::WallTime()>;

    static constexpr std::string_view fileName = "hotkey-log.txt";
    static constexpr std::uintmax_t cutAboveBytes = 64'000;
    static constexpr std::size_t keptLinesAfterCut = 200;

    HotkeyLog(std::filesystem::path file, Clock clock) : file_(std::move(file)), clock_(std::move(clock)) {}

    void append(std::string_view key, std::string_view note) const noexcept;

private:
    void cutIfTooLarge() const;

    std::filesystem::path file_;
    Clock clock_;
};

}  // namespace zorvel
