#include "Zorvel/HotKey.hpp"

#include <string>

namespace zorvel {

HotKeyCenter::HotKeyCenter(std::shared_ptr<platform::HotKeys> service, std::shared_ptr<platform::SystemLog> log)
    : service_(std::move(service)), log_(std::move(log)) {}

void HotKeyCenter::installHandlerIfNeeded() {
    if (handlerInstalled_) return;
    handlerInstalled_ = true;
    std::weak_ptr<bool> alive = alive_;
    service_->installHandler([this, alive](platform::HotKeyIdentifier identifier) {
        if (alive.lock()) pressed(identifier);
    });
}

void HotKeyCenter::pressed(platform::HotKeyIdentifier identifier) {
    // Copied out: an action may re-register every hot key, which replaces the table.
    auto it = actions_.find(identifier.id);
    if (it == actions_.end()) return;
    auto action = it->second;
    action();
}

HotKey::HotKey(HotKeyCenter& center, platform::KeyCode keyCode, std::uint64_t flags, std::function<void()> action)
    : center_(center), id_(0) {
    center_.installHandlerIfNeeded();
    id_ = center_.nextID_++;
    center_.actions_[id_] = std::move(action);
    auto registered = center_.service_->registerHotKey(keyCode, platform::hotKeyModifiersFor(flags),
                                                       {HotKeyCenter::signature, id_});
    if (registered) {
        hotKeyRef_ = *registered;
    } else if (center_.log_) {
        center_.log_->write("Zorvel: could not register hotkey (code " + std::to_string(keyCode) +
                            "): OSStatus " + std::to_string(registered.error()));
    }
}

void HotKey::release() {
    if (hotKeyRef_) center_.service_->unregisterHotKey(*hotKeyRef_);
    hotKeyRef_.reset();
    center_.actions_.erase(id_);
}

}  // namespace zorvel
