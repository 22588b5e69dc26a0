#include "SimDesktop/OsVersionOption.hpp"

#include <charconv>
#include <cstddef>
#include <vector>

namespace simdesktop {

std::optional<platform::OperatingSystemVersion> parseOsVersion(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        int part = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        if (error != std::errc() || part < 0 || part > 999) return std::nullopt;
        parts.push_back(part);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (text.empty()) break;
        if (text.front() != '.' || parts.size() == 3) return std::nullopt;
        text.remove_prefix(1);
    }
    parts.resize(3, 0);
    return platform::OperatingSystemVersion{parts[0], parts[1], parts[2]};
}

}  // namespace simdesktop
