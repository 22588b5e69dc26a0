#include <algorithm>

#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

constexpr double lackingFor = 20;
constexpr double restartsApart = 900;
constexpr auto retuckAfterRestart = rt::seconds(5);
// A display lacking this many of the apps another display draws has lost them.
constexpr std::size_t lostAtLeast = 2;

}  // namespace

bool GoldenGateEngine::displayLostItems(const std::vector<std::set<std::string>>& drawn,
                                        const std::vector<bool>& overflowing) {
    if (drawn.size() < 2) return false;
    std::set<std::string> all;
    for (const auto& apps : drawn) all.insert(apps.begin(), apps.end());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Behind a chevron the bar folds what does not fit: that is not losing it.
        if (i < overflowing.size() && overflowing[i]) continue;
        const auto lacking =
            std::ranges::count_if(all, [&](const std::string& app) { return !drawn[i].contains(app); });
        if (static_cast<std::size_t>(lacking) >= lostAtLeast) return true;
    }
    return false;
}

void GoldenGateEngine::healLostBarItems(const std::optional<BarSnapshot>& snapshot) {
    if (!snapshot || separators_.mode() != Mode::tucked || chainSplitSeen_) {
        lostItemsSince_.reset();
        return;
    }
    const auto lanes = DriftCheck::lanes(storedLayout_);
    std::vector<std::set<std::string>> drawn;
    std::vector<bool> overflowing;
    for (const auto& screen : services_.screens->screens()) {
        const auto bars = currentBars(*snapshot, screen.frame);
        // A display that cannot tell decides nothing either way.
        if (bars.empty()) return;
        auto drift = agreedDrift(*snapshot, screen.frame, Mode::tucked, lanes);
        if (!drift) return;
        drawn.push_back(drift->drawnShown);
        overflowing.push_back(std::ranges::any_of(bars, &BarWindow::showsChevron));
    }
    if (!displayLostItems(drawn, overflowing)) {
        lostItemsSince_.reset();
        return;
    }
    if (!lostItemsSince_) {
        lostItemsSince_ = now();
        return;
    }
    if (secondsSince(*lostItemsSince_) < lackingFor || secondsSince(lastAgentRestart_) <= restartsApart)
        return;
    lostItemsSince_.reset();
    lastAgentRestart_ = now();
    const auto ran = services_.processLauncher->run("/usr/bin/killall", {"MenuBarAgent"});
    std::string outcome;
    if (!ran) {
        outcome = "killall did not start: " + ran.error();
    } else if (ran->exitStatus == 0) {
        outcome = "killall ran";
    } else {
        outcome = "killall answered " + std::to_string(ran->exitStatus);
    }
    auto displays = rt::json::Value::array();
    for (const auto& apps : drawn) displays.push_back(apps);
    diagnostics_.append("events.jsonl", {{"kind", "menubaragent-restart"},
                                         {"reason", "a display draws Shown apps another display lacks"},
                                         {"outcome", outcome},
                                         {"drawn", displays}});
    rt::scheduleFor(loop_, retuckAfterRestart, weak_from_this(),
                    [](GoldenGateEngine& e) { e.applyMode(Mode::tucked, "menubaragent-restart", 0); });
}

}  // namespace zorvel::goldengate
