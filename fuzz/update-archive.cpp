// The update archive: whatever bytes arrive (once past the signature), extraction unpacks them into the
// staging folder or refuses, and never writes outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RoundTrip.hpp"
#include "Updater/ArchiveExtractor.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "zorvel-fuzz-archive-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// Every file under the folder, symbolic links included, lies inside it.
bool staysInside(const fs::path& folder) {
    auto root = fs::canonical(folder);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        auto real = fs::weakly_canonical(it->path(), error);
        auto relative = real.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto archive = scratch() / "archive";
    const auto unpacked = scratch() / "unpacked";
    const auto outside = scratch() / "outside";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fs::remove_all(unpacked);
    fs::remove_all(outside);
    fs::create_directories(unpacked);
    updater::ExtractionLimits limits{.maximumBytes = 1 << 20, .maximumEntries = 200};
    (void)updater::extractArchive(archive, unpacked, limits, [](double fraction) {
        ZORVEL_FUZZ_CHECK(fraction >= 0 && fraction <= 1);
    });
    ZORVEL_FUZZ_CHECK(staysInside(unpacked));
    ZORVEL_FUZZ_CHECK(!fs::exists(outside));
    return 0;
}
