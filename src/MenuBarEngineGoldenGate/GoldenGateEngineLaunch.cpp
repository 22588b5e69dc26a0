#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto laidOutWithin = rt::seconds(3);
constexpr auto laidOutLookEvery = rt::milliseconds(15);

}  // namespace

rt::Task<void> GoldenGateEngine::tuckAsSoonAsTheBarIsLaidOut() {
    if (launchTuck_ != LaunchTuck::pending) co_return;
    auto self = shared_from_this();
    launchTuck_ = LaunchTuck::running;
    const auto deadline = loop_.now() + laidOutWithin;
    while (loop_.now() < deadline && !(separators_.framesReadable() && separators_.restFramesKnown())) {
        // A cancelled wait returns at once; looking on would spin without the clock moving.
        if (co_await rt::sleep(laidOutLookEvery) == rt::Slept::cancelled) break;
    }
    co_await refreshMenuExtent(false, menusReadWithin);
    launchTuck_ = LaunchTuck::done;
    isRevealed_ = false;
    if (separators_.chainsAreWhole()) {
        co_await setHiddenRevealed(false, false, "launch", false);
        co_return;
    }
    diagnostics_.append("events.jsonl", {{"kind", "spacers-unseated"},
                                         {"geometry", separators_.geometry()},
                                         {"hiddenChainWhole", separators_.hiddenChainIsWhole()}});
    // With the hidden chain whole and the icon right of it, the hidden lane can be tucked already; else
    // nothing is hidden until the spacers are seated.
    if (!separators_.hiddenChainIsWhole() || !separators_.iconIsSafelyRightmost()) {
        isRevealed_ = true;
    } else {
        co_await setHiddenRevealed(false, false, "launch", false);
    }
    followUps_.add(rt::spawnFor(loop_, weak_from_this(), [](GoldenGateEngine& e) { return e.seatSpacers("launch", false); }));
}

}  // namespace zorvel::goldengate
