#include <algorithm>
#include <cmath>
#include <utility>

#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/TuckCheck.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/SpawnTurns.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto checkAfter = rt::seconds(0.45);
constexpr auto unreadRecheckAfter = rt::seconds(4);
constexpr int unreadChecksAllowed = 8;
constexpr auto leakRetryAfter = rt::seconds(1.5);
constexpr int leakRetriesAllowed = 2;
constexpr int chainRepairsAllowed = 2;
constexpr double chainRepairSpacing = 120;
// A cell within this of a spacer's drawn width is taken for that spacer.
constexpr double spacerWidthMatch = 2;
// Nothing but spacers may be drawn this far right of where the plan says the chain reached the menus.
constexpr double boundarySlack = 4;
constexpr std::size_t straysLogged = 6;
// What one check learns per display for the next application of the same tuck.
constexpr double cutLineStep = 40;
constexpr double rightEdgeStep = 48;

}  // namespace

void GoldenGateEngine::scheduleVerification(Mode mode, std::string reason, int attempt) {
    // One look, and when it finds the tuck bad, a second one: the agent may still be laying the bar out.
    auto looks = [mode, reason = std::move(reason), attempt, look = 0](GoldenGateEngine& engine) mutable {
        return engine.verificationTurn(mode, reason, attempt, ++look);
    };
    verifyTask_.replace(rt::spawnTurns(loop_, checkAfter, weak_from_this(), std::move(looks)));
}

rt::Task<std::optional<rt::Duration>> GoldenGateEngine::verificationTurn(Mode mode, std::string reason, int attempt,
                                                                         int look) {
    const auto snapshot = co_await readBars();
    const bool cancelled = co_await rt::isCancelled();
    if (cancelled || separators_.mode() != mode) co_return std::nullopt;
    if (look == 1 && assess(snapshot, mode).bad) co_return checkAfter;
    judge(snapshot, mode, reason, attempt);
    co_return std::nullopt;
}

GoldenGateEngine::Assessment GoldenGateEngine::assess(const std::optional<BarSnapshot>& snapshot, Mode mode) {
    const auto& plan = mode == Mode::tucked ? lastHiddenPlan_ : lastAlwaysPlan_;
    if (!snapshot || !plan) return {};
    const double padding = separators_.itemPadding();
    std::vector<double> lengths;
    for (const auto& spacer : separators_.spacers()) lengths.push_back(spacer->length());
    auto isSpacer = [&](const BarCell& cell) {
        return std::ranges::any_of(lengths, [&](double length) {
            return std::abs(cell.frame.width() - (padding + length)) <= spacerWidthMatch;
        });
    };
    const auto own = ownBundleIdentifier();
    const auto screens = services_.screens->screens();
    Assessment assessment;
    bool split = false;
    for (std::size_t i = 0; i < screens.size() && i < plan->outcomes.size(); ++i) {
        const auto& screen = screens[i];
        const auto bars = currentBars(*snapshot, screen.frame);
        if (bars.empty()) {
            ++assessment.unread;
            continue;
        }
        // Nothing but spacers may stand right of where the plan says the chain reached the menus, up to where
        // the bar draws the chain's right end: a chain that lost a spacer, or has one dropped elsewhere, reaches
        // less far than planned, and what it leaves drawn stands there.
        double boundary = screen.frame.minX() + plan->fittedStart[i] - boundarySlack;
        const auto drawnEdges = drawnChainEdges(bars.front(), screen.frame);
        if (const auto end = mode == Mode::tucked ? drawnEdges.hidden : drawnEdges.always)
            boundary = std::max(boundary, screen.frame.minX() + *end - boundarySlack);
        std::vector<TuckCheck::DrawnState> states;
        for (const auto& bar : bars) states.push_back(TuckCheck::drawnState(bar, boundary, isSpacer));
        const bool agree =
            std::ranges::all_of(states, [&](const auto& s) { return s.state == states.front().state; });
        const std::string drawn = agree ? states.front().state : "unsure";
        const auto& outcome = plan->outcomes[i];
        if (drawn == "leak") ++assessment.leaks;
        if (drawn == "overflow" && outcome.kind == ChainOutcome::Kind::cut) ++assessment.surprises;
        rt::json::Value record{{"display", screen.localizedName},
                               {"planned", outcome.name()},
                               {"drawn", drawn},
                               {"bars", bars.size()},
                               {"boundary", boundary},
                               {"key", displayKey(screen.frame)}};
        if (drawn == "leak") {
            auto stray = rt::json::Value::array();
            const auto& strays = states.front().strays;
            for (std::size_t s = 0; s < strays.size() && s < straysLogged; ++s)
                stray.push_back(TuckCheck::strayLabel(strays[s]));
            record["stray"] = stray;
        }
        std::vector<std::vector<int>> missing;
        for (const auto& bar : bars)
            missing.push_back(TuckCheck::missingPlacedSpacers(plan->lengths, outcome, screen.frame.width(),
                                                              padding, lengths, bar, own));
        if (!missing.front().empty() &&
            std::ranges::all_of(missing, [&](const auto& m) { return m == missing.front(); })) {
            record["missingSpacers"] = missing.front();
            split = true;
        }
        assessment.displays.push_back(std::move(record));
    }
    chainSplitSeen_ = split || separators_.chainSplitAsDrawn();
    assessment.bad = assessment.leaks > 0 || assessment.surprises > 0;
    return assessment;
}

void GoldenGateEngine::judge(const std::optional<BarSnapshot>& snapshot, Mode mode, const std::string& reason,
                             int attempt) {
    const auto modeName = std::string(GoldenGateSeparators::name(mode));
    // A bar that cannot be read (the agent restarting, say) or matched to the plan is looked at again later.
    auto recheckLater = [&] {
        lastVerdict_ = "unreadable";
        ++unreadTuckChecks_;
        diagnostics_.append("events.jsonl", {{"kind", "tuck-check-unread"},
                                             {"mode", modeName},
                                             {"reason", reason},
                                             {"tries", unreadTuckChecks_}});
        if (unreadTuckChecks_ > unreadChecksAllowed) return;
        rt::scheduleFor(loop_, unreadRecheckAfter, weak_from_this(),
                        [mode, reason, attempt](GoldenGateEngine& e) {
                            if (e.separators_.mode() == mode) e.scheduleVerification(mode, reason, attempt);
                        });
    };
    if (!snapshot) return recheckLater();
    const auto& plan = mode == Mode::tucked ? lastHiddenPlan_ : lastAlwaysPlan_;
    if (!plan) return;
    auto assessment = assess(snapshot, mode);
    if (assessment.displays.empty()) return recheckLater();
    if (assessment.unread == 0) unreadTuckChecks_ = 0;
    learnChainEdges(snapshot);
    const bool overflow =
        std::ranges::any_of(assessment.displays, [](const auto& d) { return d["drawn"] == "overflow"; });
    lastVerdict_ = assessment.leaks > 0    ? "leak"
                   : assessment.unread > 0 ? "unreadable"
                   : overflow              ? "overflow"
                                           : "clean";
    logTuckCheck(mode, reason, attempt, *plan, assessment);

    auto retry = [&] {
        if (attempt == 1) {
            for (const auto& record : assessment.displays) {
                const std::string key = record["key"];
                if (record["drawn"] == "overflow" && record["planned"] == "cut")
                    cutLineAllowance_[key] += cutLineStep;
                if (record["drawn"] == "leak") rightEdgeAllowance_[key] += rightEdgeStep;
            }
        }
        applyMode(mode, reason, attempt + 1);
    };
    auto markNothingHidden = [&] {
        if (!nothingHiddenSince_) nothingHiddenSince_ = now();
    };
    if (assessment.leaks > 0) {
        if (mode == Mode::tucked && chainSplitSeen_) {
            repairChain(reason);
            markNothingHidden();
        } else if (attempt <= 1) {
            return retry();
        } else if (trustMenuExtent_ && menuExtent_) {
            trustMenuExtent_ = false;
            diagnostics_.append("events.jsonl",
                                {{"kind", "menus-ignored"}, {"mode", modeName}, {"reason", reason}});
            applyMode(mode, reason + ", planned without the menus", 0);
            return;
        } else if (mode == Mode::tucked) {
            repairChain(reason + ": still leaking");
            markNothingHidden();
            if (leakRetries_ < leakRetriesAllowed) {
                ++leakRetries_;
                diagnostics_.append("events.jsonl",
                                    {{"kind", "leak-retry"}, {"n", leakRetries_}, {"reason", reason}});
                followUps_.add(rt::spawnFor(loop_, leakRetryAfter, weak_from_this(),
                                            &GoldenGateEngine::retuckAfterLeak));
            }
        }
    } else if (assessment.surprises > 0 && attempt < 2) {
        return retry();
    } else if (assessment.unread > 0) {
        // A display left unread is not known to hide anything: the tuck is not called clean there.
        return recheckLater();
    } else if (mode == Mode::tucked) {
        leakRetries_ = 0;
        nothingHiddenSince_.reset();
        // Hidden as planned, but with a spacer dropped elsewhere the lanes are not where the layout has them.
        if (chainSplitSeen_) repairChain(reason);
    }
    publishHidingBlockedIfChanged();
}

rt::Task<void> GoldenGateEngine::retuckAfterLeak() {
    auto self = shared_from_this();
    if (separators_.mode() != Mode::tucked) co_return;
    co_await reapplyRevealState("leak-retry", true);
}

void GoldenGateEngine::logTuckCheck(Mode mode, const std::string& reason, int attempt, const ChainPlan& plan,
                                    const Assessment& assessment) {
    auto edges = rt::json::Value::object();
    for (const auto& [key, measured] : measuredEdges_)
        edges[key] = {{"hidden", measured.hidden.value_or(-1)}, {"always", measured.always.value_or(-1)}};
    diagnostics_.append("events.jsonl", {{"kind", "tuck-check"},
                                         {"mode", std::string(GoldenGateSeparators::name(mode))},
                                         {"reason", reason},
                                         {"attempt", attempt},
                                         {"verdict", lastVerdict_},
                                         {"lengths", plan.lengths},
                                         {"menuEnd", menuExtent_ ? menuExtent_->menuEnd : -1.0},
                                         {"cutLine", menuExtent_ ? menuExtent_->cutLine : -1.0},
                                         {"cutLineAllowance", cutLineAllowance_},
                                         {"rightEdgeAllowance", rightEdgeAllowance_},
                                         {"displays", assessment.displays},
                                         {"measuredEdges", edges}});
}

void GoldenGateEngine::repairChain(const std::string& reason) {
    if (reconcileInFlight_ || chainRepairs_ >= chainRepairsAllowed ||
        secondsSince(lastChainRepair_) <= chainRepairSpacing)
        return;
    ++chainRepairs_;
    lastChainRepair_ = now();
    diagnostics_.append("events.jsonl",
                        {{"kind", "chain-split"}, {"reason", reason}, {"repair", chainRepairs_}});
    followUps_.add(rt::spawnFor(loop_, weak_from_this(),
                                [](GoldenGateEngine& e) { return e.seatSpacers("chain-split", true); }));
}

}  // namespace zorvel::goldengate
