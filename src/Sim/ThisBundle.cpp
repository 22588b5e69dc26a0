#include "Sim/ThisBundle.hpp"

#include "Sim/BundleInfoFile.hpp"

namespace sim {

ThisBundle::ThisBundle(std::shared_ptr<platform::MainBundle> inner, std::filesystem::path root)
    : inner_(std::move(inner)), root_(std::move(root)) {
    readInfoFile();
}

void ThisBundle::setBundlePath(std::filesystem::path path) {
    path_ = std::move(path);
    readInfoFile();
}

void ThisBundle::readInfoFile() {
    auto path = bundlePath();
    fileEntries_.clear();
    if (path.empty()) return;
    if (auto entries = BundleInfoFile::read(root_ / path.lexically_normal().relative_path()))
        fileEntries_ = std::move(*entries);
}

std::optional<std::string> ThisBundle::bundleIdentifier() const {
    if (auto found = fileEntries_.find("CFBundleIdentifier"); found != fileEntries_.end()) return found->second;
    return inner_->bundleIdentifier();
}

std::optional<std::string> ThisBundle::infoValue(const std::string& key) const {
    if (auto found = fileEntries_.find(key); found != fileEntries_.end()) return found->second;
    return inner_->infoValue(key);
}

std::filesystem::path ThisBundle::bundlePath() const {
    if (path_) return *path_;
    auto real = inner_->bundlePath();
    if (real.empty()) return real;
    return std::filesystem::path("/") / real.lexically_relative(root_);
}

}  // namespace sim
