#include "ZorvelUI/Design/SetupFiles.hpp"

#include <array>
#include <string_view>

namespace zorvel::design {

std::vector<std::filesystem::path> SetupFiles::existing(const std::filesystem::path& dataFolder) {
    // The app model's four stores.
    static constexpr std::array<std::string_view, 4> names{"settings.json", "layout.json", "profiles.json",
                                                           "triggers.json"};
    std::vector<std::filesystem::path> found;
    for (auto name : names) {
        auto file = dataFolder / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) found.push_back(std::move(file));
    }
    return found;
}

}  // namespace zorvel::design
