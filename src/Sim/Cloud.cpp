#include "Sim/Cloud.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/CloudKeyValueStore.hpp"

namespace sim {

std::shared_ptr<Cloud> Cloud::create(rt::MainLoop& loop, rt::Duration propagationDelay) {
    return std::shared_ptr<Cloud>(new Cloud(loop, propagationDelay));
}

std::optional<CloudValue> Cloud::value(const std::string& key) const {
    auto it = contents_.find(key);
    if (it == contents_.end()) return std::nullopt;
    return it->second;
}

void Cloud::writeFromElsewhere(const std::string& key, std::optional<CloudValue> value) {
    accept(0, key, std::move(value));
}

void Cloud::seed(const std::string& key, CloudValue value) {
    contents_.insert_or_assign(key, value);
    for (const auto& [id, weakMac] : macs_) {
        if (auto mac = weakMac.lock(); mac && mac->signedIn()) mac->local_.insert_or_assign(key, value);
    }
}

Cloud::MacId Cloud::attach(std::weak_ptr<CloudKeyValueStore> mac) {
    const MacId id = nextMac_++;
    macs_.emplace(id, std::move(mac));
    return id;
}

void Cloud::accept(MacId writer, const std::string& key, std::optional<CloudValue> value) {
    if (value) {
        contents_.insert_or_assign(key, std::move(*value));
    } else {
        contents_.erase(key);
    }
    scheduleDelivery(writer == 0 ? std::nullopt : std::optional(writer), {key});
}

void Cloud::scheduleDelivery(std::optional<MacId> except, std::vector<std::string> keys) {
    rt::scheduleFor(loop_, delay_, weak_from_this(), [except, keys = std::move(keys)](Cloud& cloud) {
        // Copied first: a notified Mac may write (and so schedule) or go away while we walk.
        auto macs = cloud.macs_;
        for (const auto& [id, weakMac] : macs) {
            auto mac = weakMac.lock();
            if (!mac) {
                cloud.macs_.erase(id);
                continue;
            }
            if (id == except || !mac->signedIn()) continue;
            for (const auto& key : keys) mac->receive(key, cloud.value(key));
        }
    });
}

std::vector<std::string> Cloud::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, value] : contents_) all.push_back(key);
    return all;
}

}  // namespace sim
