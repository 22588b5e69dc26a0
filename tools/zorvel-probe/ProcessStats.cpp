#include "ProcessStats.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace probe {

namespace {

namespace fs = std::filesystem;

// The first field of a thread's schedstat: nanoseconds it ran.
std::optional<std::uint64_t> ranNanoseconds(const fs::path& thread) {
    std::ifstream in(thread / "schedstat");
    std::uint64_t ran = 0;
    if (!(in >> ran)) return std::nullopt;
    return ran;
}

// "Key:   value" lines of a status file.
std::optional<std::uint64_t> statusField(const fs::path& status, std::string_view key) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
        std::istringstream value(line.substr(key.size() + 1));
        std::uint64_t number = 0;
        if (value >> number) return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ProcessSample> sampleProcess(pid_t pid) {
    const fs::path process = fs::path("/proc") / std::to_string(pid);
    auto rss = statusField(process / "status", "VmRSS");
    if (!rss) return std::nullopt;
    ProcessSample sample;
    sample.rssMegabytes = static_cast<double>(*rss) / 1000.0;
    std::uint64_t ran = 0;
    std::error_code error;
    for (const auto& thread : fs::directory_iterator(process / "task", error)) {
        // A thread that ends while it is read counts for nothing.
        ran += ranNanoseconds(thread.path()).value_or(0);
        if (auto switches = statusField(thread.path() / "status", "voluntary_ctxt_switches"))
            sample.wakeups[static_cast<pid_t>(std::stol(thread.path().filename().string()))] = *switches;
    }
    sample.cpuSeconds = static_cast<double>(ran) / 1e9;
    return sample;
}

std::uint64_t ProcessSample::wakeupsSince(const ProcessSample& earlier) const {
    std::uint64_t total = 0;
    for (const auto& [thread, switches] : wakeups) {
        auto before = earlier.wakeups.find(thread);
        total += switches - (before == earlier.wakeups.end() ? 0 : std::min(before->second, switches));
    }
    return total;
}

}  // namespace probe
