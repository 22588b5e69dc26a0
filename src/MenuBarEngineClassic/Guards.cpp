#include "MenuBarEngineClassic/Guards.hpp"

#include <algorithm>
#include <array>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr auto idlePollInterval = rt::seconds(0.25);
constexpr auto settlePollInterval = rt::milliseconds(50);

}  // namespace

double secondsSincePersonalInput(const platform::InputActivity& input) {
    using platform::EventType;
    static constexpr std::array<EventType, 6> watched{EventType::mouseMoved,       EventType::leftMouseDown,
                                                      EventType::leftMouseDragged, EventType::rightMouseDown,
                                                      EventType::scrollWheel,      EventType::keyDown};
    double idle = input.secondsSinceLastEvent(platform::EventSourceStateId::combinedSession, watched[0]);
    for (EventType type : watched) {
        idle =
            std::min(idle, input.secondsSinceLastEvent(platform::EventSourceStateId::combinedSession, type));
    }
    return idle;
}

rt::Task<IdleWait> waitForInputIdle(std::shared_ptr<const platform::InputActivity> input, double quiet,
                                    rt::Duration limit) {
    rt::MainLoop* loop = (co_await rt::currentContext())->loop;
    const auto giveUpAt = loop->now() + limit;
    if (co_await rt::isCancelled()) co_return IdleWait::cancelled;
    while (true) {
        if (secondsSincePersonalInput(*input) >= quiet) co_return IdleWait::idle;
        if (loop->now() >= giveUpAt) co_return IdleWait::gaveUp;
        if (co_await rt::sleep(idlePollInterval) == rt::Slept::cancelled) co_return IdleWait::cancelled;
    }
}

rt::Task<bool> waitForRevealToSettle(std::function<bool()> settled, double within) {
    rt::MainLoop* loop = (co_await rt::currentContext())->loop;
    const auto deadline = loop->now() + rt::seconds(within);
    while (true) {
        if (settled()) co_return true;
        if (loop->now() >= deadline) co_return false;
        // A cancelled sleep no longer waits: look once more instead of spinning until the deadline.
        if (co_await rt::sleep(settlePollInterval) == rt::Slept::cancelled) co_return settled();
    }
}

}  // namespace zorvel::classic
