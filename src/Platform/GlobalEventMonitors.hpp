#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Platform/Event.hpp"
#include "Platform/Geometry.hpp"

namespace platform {

// Event-mask bits of the global monitors, one per event type (1 << type).
using EventMask = std::uint64_t;
namespace eventMasks {
inline constexpr EventMask leftMouseDown = 1ull << 1;
inline constexpr EventMask rightMouseDown = 1ull << 3;
inline constexpr EventMask mouseMoved = 1ull << 5;
inline constexpr EventMask keyDown = 1ull << 10;
inline constexpr EventMask scrollWheel = 1ull << 22;
}  // namespace eventMasks

inline constexpr bool maskMatches(EventMask mask, EventType type) {
    return (mask & (1ull << static_cast<std::uint32_t>(type))) != 0;
}

using MonitorHandle = std::uint64_t;

// Whether this process posted the event itself (synthesized input, not the person's).
inline constexpr bool postedBy(const Event& event, std::int32_t process) {
    return process != 0 && event.sourceProcess == process;
}

// Watching input that goes to other applications: never what reaches this process's own windows or status
// items. A handler runs on the main loop, after the event was delivered; events this process posted itself
// reach it too, and say so in `sourceProcess`.
class GlobalEventMonitors {
public:
    using Handler = std::function<void(const Event&)>;

    virtual ~GlobalEventMonitors() = default;

    // Absent when the system refuses the monitor.
    virtual std::optional<MonitorHandle> addGlobalMonitor(EventMask mask, Handler handler) = 0;
    virtual void removeMonitor(MonitorHandle handle) = 0;
    // Where the pointer is now, in screen space (origin bottom left of the primary display, y up).
    virtual Point mouseLocation() const = 0;
};

}  // namespace platform
