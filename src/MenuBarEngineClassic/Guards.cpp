#include "MenuBarEngineClassic/Guards.hpp"

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr auto settlePollInterval = rt::milliseconds(50);

}  // namespace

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
