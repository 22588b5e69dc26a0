#include "ZorvelCore/ByteCount.hpp"

#include <array>
#include <cmath>
#include <cstdio>

namespace zorvel {

namespace {

struct Unit {
    const char* name;
    int decimals;
};

constexpr std::array<Unit, 6> units{{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}}};

std::string withoutTrailingZeros(std::string number) {
    if (number.find('.') == std::string::npos) return number;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    return number;
}

}  // namespace

std::string fileSizeText(std::uint64_t bytes) {
    if (bytes == 0) return "Zero KB";
    if (bytes == 1) return "1 byte";
    if (bytes < 1000) return std::to_string(bytes) + " bytes";
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    for (;;) {
        double scale = std::pow(10.0, units[unit].decimals);
        double rounded = std::round(value * scale) / scale;
        // 999.96 MB reads as "1 GB", never as "1000 MB".
        if (rounded < 1000 || unit + 1 == units.size()) {
            std::array<char, 32> text{};
            std::snprintf(text.data(), text.size(), "%.*f", units[unit].decimals, rounded);
            return withoutTrailingZeros(text.data()) + " " + units[unit].name;
        }
        value /= 1000;
        ++unit;
    }
}

}  // namespace zorvel
