#include <cmath>

#include "MenuBarEngineGoldenGate/BarReader.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/LateBox.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto lookEvery = rt::milliseconds(10);
// Moves of the menus' end or cut line up to this, on the same display, change no plan worth re-applying.
constexpr double extentSlack = 4;

bool differs(const std::optional<MenuExtent>& old, const std::optional<MenuExtent>& fresh) {
    if (!old || !fresh) return old.has_value() != fresh.has_value();
    return std::abs(old->menuEnd - fresh->menuEnd) > extentSlack ||
           std::abs(old->cutLine - fresh->cutLine) > extentSlack || old->displayMinX != fresh->displayMinX;
}

}  // namespace

rt::Task<void> GoldenGateEngine::refreshMenuExtent(bool replan, rt::Duration within) {
    auto self = shared_from_this();
    const auto screens = screenFrames();
    const auto deadline = loop_.now() + within;
    // The read may outlive this wait; it then fills a box nobody looks at any more.
    auto box = std::make_shared<LateBox<std::optional<MenuExtent>>>();
    loop_.runInBackground([box, loop = &loop_, accessibility = services_.accessibility, workspace = services_.workspace,
                           screens] {
        // The answer is stamped once it is in: the arguments of one call may be evaluated in any order.
        auto extent = BarReader::frontmostMenuExtent(*accessibility, *workspace, screens);
        box->store(std::move(extent), loop->now());
    });
    while (!box->finished() && loop_.now() < deadline) {
        // A cancelled wait returns at once; looking on would spin without the clock moving.
        if (co_await rt::sleep(lookEvery) == rt::Slept::cancelled) break;
    }
    auto answer = box->storedBy(deadline);
    if (!answer) co_return;
    const bool changed = differs(menuExtent_, *answer);
    menuExtent_ = *answer;
    if (!changed) co_return;
    trustMenuExtent_ = true;
    if (!replan) co_return;
    cutLineAllowance_.clear();
    const Mode mode = separators_.mode();
    if (mode == Mode::revealAll || reconcileInFlight_) co_return;
    auto plans = currentPlans();
    if (!plans) co_return;
    const auto& last = mode == Mode::tucked ? lastHiddenPlan_ : lastAlwaysPlan_;
    const auto& fresh = mode == Mode::tucked ? plans->hidden : plans->always;
    if (!last || last->lengths != fresh.lengths) applyMode(mode, "menus changed", 0);
}

}  // namespace zorvel::goldengate
