#include "Sim/CloudKeyValueStore.hpp"

namespace sim {

std::shared_ptr<CloudKeyValueStore> CloudKeyValueStore::create(std::shared_ptr<Cloud> cloud,
                                                               std::string identityToken) {
    auto store = std::shared_ptr<CloudKeyValueStore>(new CloudKeyValueStore(cloud, std::move(identityToken)));
    store->id_ = cloud->attach(store);
    // A Mac that joins the account gets what the cloud holds, as after any sign-in.
    if (!cloud->contents_.empty()) cloud->scheduleDelivery(std::nullopt, cloud->keys());
    return store;
}

std::optional<std::string> CloudKeyValueStore::data(std::string_view key) const {
    auto it = local_.find(key);
    if (it == local_.end() || !it->second.isData) return std::nullopt;
    return it->second.bytes;
}

void CloudKeyValueStore::setData(std::string_view key, std::string bytes) {
    CloudValue value{std::move(bytes), true};
    local_.insert_or_assign(std::string(key), value);
    if (signedIn_) cloud_->accept(id_, std::string(key), std::move(value));
}

void CloudKeyValueStore::removeObject(std::string_view key) {
    if (auto it = local_.find(key); it != local_.end()) local_.erase(it);
    if (signedIn_) cloud_->accept(id_, std::string(key), std::nullopt);
}

bool CloudKeyValueStore::synchronize() {
    return signedIn_ && !synchronizeFails_;
}

std::optional<std::string> CloudKeyValueStore::identityToken() const {
    if (!signedIn_) return std::nullopt;
    return token_;
}

CloudKeyValueStore::ObserverId CloudKeyValueStore::addExternalChangeObserver(std::function<void()> handler) {
    const ObserverId id = nextObserver_++;
    observers_.emplace(id, std::move(handler));
    return id;
}

void CloudKeyValueStore::removeExternalChangeObserver(ObserverId id) {
    observers_.erase(id);
}

void CloudKeyValueStore::signOut() {
    signedIn_ = false;
}

void CloudKeyValueStore::signIn() {
    if (signedIn_) return;
    signedIn_ = true;
    cloud_->scheduleDelivery(std::nullopt, cloud_->keys());
}

void CloudKeyValueStore::receive(const std::string& key, const std::optional<CloudValue>& value) {
    auto it = local_.find(key);
    const bool same = value ? (it != local_.end() && it->second == *value) : it == local_.end();
    if (same) return;
    if (value) {
        local_.insert_or_assign(key, *value);
    } else {
        local_.erase(it);
    }
    auto handlers = observers_;
    for (const auto& [id, handler] : handlers) handler();
}

}  // namespace sim
