#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Platform/HotKeys.hpp"
#include "Platform/SystemLog.hpp"

namespace zorvel {

class HotKey;

// The app's side of the system's hot-key service: the one pressed-key handler, the action of every hot key
// not yet released, and the numbering of hot keys (never reused). Main loop only.
class HotKeyCenter {
public:
    // "ZORV": the signature of every hot key of the app.
    static constexpr std::uint32_t signature = 0x5A4F5256;

    HotKeyCenter(std::shared_ptr<platform::HotKeys> service, std::shared_ptr<platform::SystemLog> log);

private:
    friend class HotKey;

    void installHandlerIfNeeded();
    void pressed(platform::HotKeyIdentifier identifier);

    std::shared_ptr<platform::HotKeys> service_;
    std::shared_ptr<platform::SystemLog> log_;
    std::map<std::uint32_t, std::function<void()>> actions_;
    bool handlerInstalled_ = false;
    std::uint32_t nextID_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One registered hot key. A refused registration leaves it without a reference; its action stays recorded
// until it is released. Dropping the last reference does not release it: the owner releases it first.
class HotKey {
public:
    HotKey(HotKeyCenter& center, platform::KeyCode keyCode, std::uint64_t flags, std::function<void()> action);

    const std::optional<platform::HotKeyRef>& hotKeyRef() const { return hotKeyRef_; }
    void release();

private:
    HotKeyCenter& center_;
    std::uint32_t id_;
    std::optional<platform::HotKeyRef> hotKeyRef_;
};

}  // namespace zorvel
