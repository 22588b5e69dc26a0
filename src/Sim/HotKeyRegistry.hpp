#pragma once

#include <map>
#include <set>
#include <utility>

#include "Platform/HotKeys.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// The simulated Mac's hot-key service. Combinations that other applications hold are refused, and so is a
// combination this app already holds; a pressed combination reaches the handler on the main loop.
class HotKeyRegistry final : public platform::HotKeys {
public:
    using Combination = std::pair<platform::KeyCode, std::uint32_t>;

    explicit HotKeyRegistry(rt::MainLoop& loop) : loop_(loop) {}

    void holdForOtherApplication(platform::KeyCode key, std::uint32_t modifiers);

    void installHandler(Handler handler) override;
    std::expected<platform::HotKeyRef, std::int32_t> registerHotKey(platform::KeyCode key, std::uint32_t modifiers,
                                                                    platform::HotKeyIdentifier identifier) override;
    void unregisterHotKey(platform::HotKeyRef ref) override;

    // The person presses keys; true when one of this app's hot keys matched.
    bool press(platform::KeyCode key, std::uint32_t modifiers);

    bool isRegistered(platform::KeyCode key, std::uint32_t modifiers) const;

private:
    struct Registration {
        Combination combination;
        platform::HotKeyIdentifier identifier;
    };

    rt::MainLoop& loop_;
    std::set<Combination> heldElsewhere_;
    std::map<platform::HotKeyRef, Registration> registered_;
    platform::HotKeyRef nextRef_ = 1;
    Handler handler_;
};

}  // namespace sim
