#include "Sim/ThisBundle.hpp"

namespace sim {

ThisBundle::ThisBundle(std::shared_ptr<platform::MainBundle> inner, std::filesystem::path root)
    : inner_(std::move(inner)), root_(std::move(root)) {}

std::filesystem::path ThisBundle::bundlePath() const {
    if (path_) return *path_;
    auto real = inner_->bundlePath();
    if (real.empty()) return real;
    return std::filesystem::path("/") / real.lexically_relative(root_);
}

}  // namespace sim
