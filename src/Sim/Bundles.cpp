#include "Sim/Bundles.hpp"

#include "Sim/BundleInfoFile.hpp"

namespace sim {

std::optional<std::map<std::string, std::string>> Bundles::infoEntries(const std::filesystem::path& bundle) const {
    return BundleInfoFile::read(files_->real(bundle));
}

}  // namespace sim
