#include "MenuBarEngine/InputIdle.hpp"

#include <algorithm>
#include <array>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel {

namespace {

constexpr auto idlePollInterval = rt::seconds(0.25);
// Input this soon after `since` still belongs to what happened before it.
constexpr auto sinceSlack = rt::seconds(0.15);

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
                                    rt::Duration limit, std::optional<rt::MonoTime> since) {
    rt::MainLoop* loop = (co_await rt::currentContext())->loop;
    const auto giveUpAt = loop->now() + limit;
    if (co_await rt::isCancelled()) co_return IdleWait::cancelled;
    while (true) {
        const double idle = secondsSincePersonalInput(*input);
        if (idle >= quiet) co_return IdleWait::idle;
        if (since && loop->now() - rt::seconds(idle) <= *since + sinceSlack) co_return IdleWait::idle;
        if (loop->now() >= giveUpAt) co_return IdleWait::gaveUp;
        if (co_await rt::sleep(idlePollInterval) == rt::Slept::cancelled) co_return IdleWait::cancelled;
    }
}

}  // namespace zorvel
