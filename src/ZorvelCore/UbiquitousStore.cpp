#include "ZorvelCore/UbiquitousStore.hpp"

#include <map>

namespace zorvel {

UbiquitousStore UbiquitousStore::system(std::shared_ptr<platform::CloudKeyValueStore> store) {
    const bool hasAccount = store->identityToken().has_value();
    const bool synchronized = store->synchronize();
    UbiquitousStore result;
    result.isAvailable = synchronized && hasAccount;
    result.underlying = store;
    result.data = [store](std::string_view key) { return store->data(key); };
    result.set = [store](std::string bytes, std::string_view key) { store->setData(key, std::move(bytes)); };
    result.removeObject = [store](std::string_view key) { store->removeObject(key); };
    result.synchronize = [store] { store->synchronize(); };
    return result;
}

UbiquitousStore UbiquitousStore::inMemory(bool isAvailable) {
    struct Box {
        std::map<std::string, std::string, std::less<>> values;
    };
    auto box = std::make_shared<Box>();
    UbiquitousStore result;
    result.isAvailable = isAvailable;
    result.data = [box](std::string_view key) -> std::optional<std::string> {
        auto it = box->values.find(key);
        if (it == box->values.end()) return std::nullopt;
        return it->second;
    };
    result.set = [box](std::string bytes, std::string_view key) {
        box->values.insert_or_assign(std::string(key), std::move(bytes));
    };
    result.removeObject = [box](std::string_view key) {
        if (auto it = box->values.find(key); it != box->values.end()) box->values.erase(it);
    };
    result.synchronize = [] {};
    return result;
}

}  // namespace zorvel
