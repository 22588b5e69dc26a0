#include "Sim/TrustedRoots.hpp"

#include "Runtime/Files.hpp"

namespace sim::TrustedRoots {

std::filesystem::path file(const std::filesystem::path& home) {
    return home / "Library" / "Keychains" / "Trusted Roots.pem";
}

std::vector<std::string> read(const std::filesystem::path& home) {
    auto pem = rt::files::read(file(home));
    if (!pem || pem->empty()) return {};
    return {*pem};
}

void add(const std::filesystem::path& home, const std::string& certificatePem) {
    std::filesystem::create_directories(file(home).parent_path());
    auto existing = rt::files::read(file(home)).value_or("");
    if (existing.find(certificatePem) != std::string::npos) return;
    if (!existing.empty() && !existing.ends_with("\n")) existing += "\n";
    rt::files::writeAtomically(file(home), existing + certificatePem);
}

}  // namespace sim::TrustedRoots
