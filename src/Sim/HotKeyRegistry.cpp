#include "Sim/HotKeyRegistry.hpp"

#include <algorithm>

namespace sim {

void HotKeyRegistry::holdForOtherApplication(platform::KeyCode key, std::uint32_t modifiers) {
    heldElsewhere_.insert({key, modifiers});
}

void HotKeyRegistry::installHandler(Handler handler) {
    handler_ = std::move(handler);
}

std::expected<platform::HotKeyRef, std::int32_t> HotKeyRegistry::registerHotKey(
    platform::KeyCode key, std::uint32_t modifiers, platform::HotKeyIdentifier identifier) {
    if (heldElsewhere_.contains({key, modifiers}) || isRegistered(key, modifiers))
        return std::unexpected(platform::hotKeyExistsStatus);
    auto ref = nextRef_++;
    registered_.emplace(ref, Registration{{key, modifiers}, identifier});
    return ref;
}

void HotKeyRegistry::unregisterHotKey(platform::HotKeyRef ref) { registered_.erase(ref); }

bool HotKeyRegistry::isRegistered(platform::KeyCode key, std::uint32_t modifiers) const {
    return std::ranges::any_of(registered_,
                               [&](const auto& entry) { return entry.second.combination == Combination{key, modifiers}; });
}

bool HotKeyRegistry::press(platform::KeyCode key, std::uint32_t modifiers) {
    auto it = std::ranges::find_if(registered_,
                                   [&](const auto& entry) { return entry.second.combination == Combination{key, modifiers}; });
    if (it == registered_.end()) return false;
    auto identifier = it->second.identifier;
    loop_.post([this, identifier] {
        if (handler_) handler_(identifier);
    });
    return true;
}

}  // namespace sim
