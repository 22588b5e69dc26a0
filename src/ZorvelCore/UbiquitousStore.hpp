#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/CloudKeyValueStore.hpp"

namespace zorvel {

// The key-value store that sync talks to, as a value of functions, so that an in-memory store can stand in
// for iCloud's.
struct UbiquitousStore {
    bool isAvailable = false;
    // The platform store whose outside changes are watched; none for an in-memory store.
    std::shared_ptr<platform::CloudKeyValueStore> underlying;
    std::function<std::optional<std::string>(std::string_view key)> data;
    std::function<void(std::string bytes, std::string_view key)> set;
    std::function<void(std::string_view key)> removeObject;
    std::function<void()> synchronize;

    // Over the platform's store: available when an account is signed in and a first exchange succeeds.
    // Decided once, here.
    static UbiquitousStore system(std::shared_ptr<platform::CloudKeyValueStore> store);
    // A private dictionary; lets sync run without iCloud. One thread.
    static UbiquitousStore inMemory(bool isAvailable);
};

}  // namespace zorvel
