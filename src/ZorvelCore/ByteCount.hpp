#pragma once

#include <cstdint>
#include <string>

namespace zorvel {

// A size as the Mac's file views word it: decimal units, "Zero KB", "1 byte", "532 bytes", "12 KB" (whole),
// "1.5 MB" (one decimal), "1.23 GB" (two), trailing zeros left out.
std::string fileSizeText(std::uint64_t bytes);

}  // namespace zorvel
