#include "ZorvelCore/StoreHealth.hpp"

namespace zorvel {

std::vector<StoreHealth::Recovered> StoreHealth::recovered() const {
    std::lock_guard lock(mutex_);
    return recovered_;
}

std::set<std::string> StoreHealth::loadedFromDisk() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

std::set<std::string> StoreHealth::keptUnreadable() const {
    std::lock_guard lock(mutex_);
    return kept_;
}

void StoreHealth::setWriteListener(WriteListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void StoreHealth::noteRecovered(const std::string& fileName, const std::filesystem::path& aside) {
    {
        std::lock_guard lock(mutex_);
        recovered_.push_back({fileName, aside});
        kept_.erase(fileName);
    }
    events_.record("file-unreadable", {{"file", fileName}, {"aside", aside.filename().string()}});
}

void StoreHealth::noteLoaded(const std::string& fileName) {
    std::lock_guard lock(mutex_);
    loaded_.insert(fileName);
}

void StoreHealth::noteKeptUnreadable(const std::string& fileName, const std::string& problem) {
    bool first;
    {
        std::lock_guard lock(mutex_);
        first = kept_.insert(fileName).second;
    }
    if (first)
        events_.record("file-unreadable", {{"file", fileName}, {"keptInPlace", true}, {"problem", problem}});
}

void StoreHealth::noteKeptResolved(const std::string& fileName) {
    std::lock_guard lock(mutex_);
    kept_.erase(fileName);
}

void StoreHealth::noteWrite(const std::string& fileName, const std::optional<std::string>& failure) {
    WriteListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    if (listener) listener(fileName, failure);
}

}  // namespace zorvel
