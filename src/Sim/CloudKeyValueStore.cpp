#include "Sim/CloudKeyValueStore.hpp"

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace sim {

namespace {

// Values are bytes; the file keeps them as hexadecimal text so that any bytes survive.
std::string toHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::shared_ptr<CloudKeyValueStore> CloudKeyValueStore::create(std::shared_ptr<Cloud> cloud,
                                                               std::string identityToken,
                                                               std::optional<std::filesystem::path> localCopy) {
    auto store = std::shared_ptr<CloudKeyValueStore>(
        new CloudKeyValueStore(cloud, std::move(identityToken), std::move(localCopy)));
    store->loadLocalCopy();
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

void CloudKeyValueStore::loadLocalCopy() {
    if (!localCopyFile_) return;
    auto text = rt::files::read(*localCopyFile_);
    if (!text) return;
    auto json = rt::json::Value::parse(*text, nullptr, false);
    if (!json.is_object()) return;  // a damaged copy starts empty, as after a reset of the account's data
    for (const auto& [key, entry] : json.items()) {
        if (!entry.is_object() || !entry["hex"].is_string() || !entry["isData"].is_boolean()) continue;
        if (auto bytes = fromHex(entry["hex"].get<std::string>()))
            local_.insert_or_assign(key, CloudValue{std::move(*bytes), entry["isData"].get<bool>()});
    }
}

CloudKeyValueStore::~CloudKeyValueStore() {
    if (!localCopyFile_) return;
    rt::json::Value json = rt::json::Value::object();
    for (const auto& [key, value] : local_) json[key] = {{"hex", toHex(value.bytes)}, {"isData", value.isData}};
    try {
        std::filesystem::create_directories(localCopyFile_->parent_path());
        rt::files::writeAtomically(*localCopyFile_, json.dump());
    } catch (const std::exception&) {
        // The next store on this file starts from an older copy, and the cloud brings it in step.
    }
}

}  // namespace sim
