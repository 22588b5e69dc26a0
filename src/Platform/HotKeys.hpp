#pragma once

#include <cstdint>
#include <expected>
#include <functional>

#include "Platform/Event.hpp"

namespace platform {

// The hot-key modifier bits, which differ from the event flags.
namespace hotKeyModifiers {
inline constexpr std::uint32_t command = 0x100;
inline constexpr std::uint32_t shift = 0x200;
inline constexpr std::uint32_t option = 0x800;
inline constexpr std::uint32_t control = 0x1000;
}  // namespace hotKeyModifiers

// The hot-key modifier bits of event flags; bits other than the four modifiers are dropped.
inline std::uint32_t hotKeyModifiersFor(EventFlags flags) {
    std::uint32_t result = 0;
    if (flags & eventFlags::command) result |= hotKeyModifiers::command;
    if (flags & eventFlags::alternate) result |= hotKeyModifiers::option;
    if (flags & eventFlags::control) result |= hotKeyModifiers::control;
    if (flags & eventFlags::shift) result |= hotKeyModifiers::shift;
    return result;
}

// A combination that is already taken (by this app or another), as the system reports it.
inline constexpr std::int32_t hotKeyExistsStatus = -9878;

// The identifier an app gives a hot key: its own four-character signature and a number.
struct HotKeyIdentifier {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    friend bool operator==(const HotKeyIdentifier&, const HotKeyIdentifier&) = default;
};

using HotKeyRef = std::uint64_t;

// System-wide hot keys: combinations that reach this app whichever application is frontmost. Main loop only.
class HotKeys {
public:
    using Handler = std::function<void(HotKeyIdentifier pressed)>;

    virtual ~HotKeys() = default;

    // The one handler of the app's pressed hot keys; it runs on the main loop.
    virtual void installHandler(Handler handler) = 0;
    // The registration, or the system's status code when it refuses the combination.
    virtual std::expected<HotKeyRef, std::int32_t> registerHotKey(KeyCode key, std::uint32_t modifiers,
                                                                  HotKeyIdentifier identifier) = 0;
    virtual void unregisterHotKey(HotKeyRef ref) = 0;
};

}  // namespace platform
