#include "Zorvel/AsciiCase.hpp"

#include <algorithm>
#include <cctype>

namespace zorvel {

std::string asciiLowercased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace zorvel
