#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "GoldenGateOnSim.hpp"
#include "MenuBarEngine/ItemDiscovery.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskScope.hpp"
#include "Support/SoakSeeds.hpp"

namespace goldengatetest {
namespace {

using Mode = zorvel::goldengate::GoldenGateSeparators::Mode;
using testsupport::SoakOutcome;

constexpr std::uint64_t seedsPerShard = 50;

// The rare paths worth reaching, each by the kind of event the engine logs when it takes it.
const std::vector<std::pair<std::string, std::string>> pathEvents = {
    {"a tuck retried after a leak", "leak-retry"},
    {"the menus ignored", "menus-ignored"},
    {"a split chain repaired", "chain-split"},
    {"a refused tuck recovered", "tuck-recovery"},
    {"a bar no display matched", "tuck-check-unread"},
    {"the watchdog brought the icon back", "watchdog-miss"},
    {"the menu-bar agent restarted", "menubaragent-restart"},
};
const std::vector<std::pair<std::string, std::string>> pathRecords = {
    {"the spacers seated again", "seat-spacers"},
    {"a tuck that hid nothing re-tucked", "nothing-hidden"},
};
std::vector<std::string> pathNames() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : pathEvents) names.push_back(name);
    for (const auto& [name, kind] : pathRecords) names.push_back(name);
    return names;
}

std::set<MenuBarItemID> idsOf(const zorvel::MenuBarEngine::ItemList& items) {
    std::set<MenuBarItemID> ids;
    for (const auto& item : items)
        if (!item.isDormant) ids.insert(item.id);
    return ids;
}

// Whether every line of every log in the data folder is JSON.
std::string unparsedLogLine(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return "";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".jsonl") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            try {
                (void)rt::json::parse(line);
            } catch (const std::exception&) {
                return entry.path().filename().string() + ": " + line;
            }
        }
    }
    return "";
}

// The hidden and always-hidden lanes as the simulated Mac lays its main row out: every other application's
// item left of our hidden chain. None while the chain does not stand whole there (a spacer of it dropped among
// other items): left of one of its spacers is then no lane.
std::optional<std::set<platform::ProcessId>> ownersLeftOfTheHiddenChain(const sim::World& world) {
    static const std::vector<std::string> chain = {"zorvel-hidden-wide-v1", "zorvel-hidden-separator-v2",
                                                   "zorvel-hidden-fill-v1"};
    std::set<platform::ProcessId> owners;
    const auto self = world.applications().thisProcess();
    const auto row = world.menuBar().rowOn(*world.displays().mainDisplay());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& slot = row[i];
        if (slot.owner != self) {
            if (!slot.system) owners.insert(slot.owner);
            continue;
        }
        if (world.menuBar().item(slot.id)->autosaveName != chain.front()) continue;
        for (std::size_t k = 1; k < chain.size(); ++k)
            if (i + k >= row.size() || row[i + k].owner != self ||
                world.menuBar().item(row[i + k].id)->autosaveName != chain[k])
                return std::nullopt;
        return owners;
    }
    return std::nullopt;
}

// Whether some display's bar draws one of those owners' items within the display.
bool drawnOnSomeDisplay(const sim::World& world, const std::set<platform::ProcessId>& owners) {
    for (const auto& bar : world.menuBarAgent().bars())
        for (const auto& cell : bar.cells)
            if (cell.visibility == sim::ItemVisibility::visible && owners.contains(cell.owner) &&
                cell.frame.maxX() > bar.display.frame.minX() && cell.frame.minX() < bar.display.frame.maxX())
                return true;
    return false;
}

// The agent's misdraws on a random display, our spacers or icon dropped out of their seats, spacers that
// refuse drags, a frontmost application answering late, and a person typing, at random times. Drag policies
// and late answers must be set before launch.
struct Misdraws {
    bool refusedDrags = false;
    std::optional<sim::AgentFaults> faults;
    std::optional<std::string> unseated;  // the autosave name of the item dropped among the shown ones
    double typingFor = 0;
    bool lateMenus = false;  // the frontmost application answers Accessibility past the menus' 0.6 s
};

// Draws of their own, so that adding them left every seed's Mac otherwise as it was.
struct Dice {
    explicit Dice(std::uint64_t seed) : random(seed ^ 0x5eedfau) {}
    bool chance(double p) { return random.chance(p); }
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random.below(n)); }
    rt::Random random;
};

std::set<std::string> reachedPaths(const GoldenGateOnSim& mac) {
    std::set<std::string> reached;
    for (const auto& [name, kind] : pathEvents)
        if (!mac.events(kind).empty()) reached.insert(name);
    for (const auto& [name, kind] : pathRecords)
        if (!mac.log("reconcile-log.jsonl", kind).empty()) reached.insert(name);
    return reached;
}

Misdraws drawMisdraws(Dice& dice, std::size_t displays, const std::vector<std::string>& bundles) {
    auto chance = [&](double p) { return dice.chance(p); };
    auto pick = [&](std::size_t n) { return dice.pick(n); };
    Misdraws m;
    m.refusedDrags = chance(0.15);
    if (chance(0.5)) {
        sim::AgentFaults f;
        const auto display = static_cast<platform::DisplayId>(1 + pick(displays));
        switch (pick(6)) {
        case 0: f.leakedCells[display] = 1 + static_cast<int>(pick(2)); break;
        case 1: f.unplannedChevron.insert(display); break;
        case 2: f.missingItems[display] = {"zorvel-hidden-separator-v2"}; break;
        case 3: f.lostApplications[display] = {bundles[0], bundles[1], bundles[2]}; break;
        case 4: f.barOffset[display] = 40; break;
        default:
            if (chance(0.5)) f.reportedTwice.insert(display);
            else f.disagreeingBar.insert(display);
            break;
        }
        m.faults = f;
    }
    if (chance(0.3)) {
        static constexpr const char* ours[] = {"zorvel-hidden-separator-v2", "zorvel-hidden-wide-v1",
                                               "zorvel-always-hidden-separator-v2", "zorvel-icon-v2"};
        m.unseated = ours[pick(4)];
    }
    if (chance(0.2)) m.typingFor = 5 + static_cast<double>(pick(40));
    m.lateMenus = chance(0.2);
    return m;
}

// One randomized OS-27 Mac of one to three displays: applications launch and quit, others become active,
// displays change, the person reveals and tucks. Returns the first broken invariant, if any, and the paths
// the engine took.
SoakOutcome soak(std::uint64_t seed) {
    rt::Random random(seed);
    auto chance = [&](double p) { return random.chance(p); };
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random.below(n)); };

    Lanes lanes;
    const std::size_t count = 3 + pick(6);
    std::vector<std::string> bundles;
    for (std::size_t i = 0; i < count; ++i) {
        bundles.push_back("com.soak" + std::to_string(i));
        std::vector<std::string>* lane[] = {&lanes.always, &lanes.hidden, &lanes.shown};
        lane[pick(3)]->push_back(bundles.back());
    }
    // Each draw is named before it is used: the order in which a call's arguments are worked out is the
    // compiler's, and a seed must replay the same Mac everywhere.
    const std::size_t displays = 1 + pick(3);
    const double secondDisplay = displays > 1 ? 1440 + 480.0 * static_cast<double>(pick(2)) : 0;
    const bool notched = chance(0.5);
    GoldenGateOnSim mac(lanes, secondDisplay, notched);
    if (displays > 2) {
        sim::DisplaySpec third;
        third.id = 3;
        third.name = "Left";
        third.frame = platform::Rect::make(-1280, 182, 1280, 800);
        mac.scenario.displays.push_back(third);
    }
    Dice dice(seed);
    const auto misdraws = drawMisdraws(dice, displays, bundles);
    if (misdraws.refusedDrags)
        mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
            sim::DragPolicy{sim::DragPolicy::Kind::neverMovable, rt::milliseconds(100)};
    if (misdraws.lateMenus)
        for (auto& app : mac.scenario.applications)
            if (app.bundleIdentifier == "com.front") app.accessibilityDelay = 0.7;
    mac.start(mac.wanted());
    std::optional<zorvel::HidingBlockedReason> publishedBlock = mac.engine->hidingBlocked();
    mac.engine->setOnHidingBlockedChanged(
        [&publishedBlock](std::optional<zorvel::HidingBlockedReason> reason) { publishedBlock = reason; });

    rt::TaskScope requests;
    auto at = [&](double seconds, std::function<void()> what) { mac.loop.schedule(rt::seconds(seconds), what); };
    auto randomTime = [&] { return 1 + static_cast<double>(pick(400)) / 10.0; };
    auto& world = *mac.world;
    for (int i = 0, n = static_cast<int>(pick(8)); i < n; ++i) {
        const auto bundle = bundles[pick(count)];
        const auto what = pick(6);
        const double when = randomTime();
        switch (what) {
        case 0: {
            at(when, [&world, bundle] { world.applications().quit(bundle); });
            at(randomTime(), [&world, bundle] { world.applications().launch(bundle); });
            break;
        }
        case 1: {
            const auto front = chance(0.5) ? std::string("com.front") : bundle;
            at(when, [&world, front] { world.applications().activate(front); });
            break;
        }
        case 2: {
            const bool wide = chance(0.5);
            at(when, [&world, wide] {
                world.displays().setFrame(1, platform::Rect::make(0, 0, wide ? 1728 : 1512, wide ? 1117 : 982));
            });
            break;
        }
        case 3: {
            const bool always = chance(0.3);
            at(when, [&mac, &requests, always] {
                requests.add(rt::spawn(mac.loop, mac.engine->toggleRevealed(always)));
            });
            break;
        }
        case 4: {
            const bool hold = chance(0.3);
            at(when, [&mac, &requests, hold] {
                requests.add(rt::spawn(mac.loop, mac.engine->setHiddenRevealed(true, false, hold)));
            });
            break;
        }
        default:
            at(when, [&mac, &requests] {
                requests.add(rt::spawn(mac.loop, mac.engine->setHiddenRevealed(false, false, false)));
            });
            break;
        }
    }
    auto misdrawTime = [&] { return 1 + static_cast<double>(dice.pick(400)) / 10.0; };
    if (misdraws.faults) {
        const double from = misdrawTime();
        at(from, [&world, faults = *misdraws.faults] { world.setAgentFaults(faults); });
        if (dice.chance(0.5)) at(from + misdrawTime(), [&world] { world.setAgentFaults({}); });
    }
    if (misdraws.unseated) {
        const double when = misdrawTime();
        at(when, [&world, name = *misdraws.unseated, among = dice.pick(1000)] {
            const auto self = world.applications().thisProcess();
            std::vector<sim::PlacedItem> others;
            std::optional<sim::ItemId> ours;
            for (const auto& placed : world.menuBar().placedItems()) {
                if (placed.owner != self) others.push_back(placed);
                else if (world.menuBar().item(placed.id)->autosaveName == name) ours = placed.id;
            }
            if (ours && !others.empty())
                world.menuBar().moveItem(*ours, {others[among % others.size()].frame.midX() + 1, 10});
        });
    }
    for (double t = misdrawTime(), until = t + misdraws.typingFor; t < until; t += 0.5)
        at(t, [&world] { world.person().pressKey(0); });

    // The events, then time for re-tucks, recovery and a poll or two to settle, and a tuck to check at last.
    mac.loop.advance(rt::seconds(120));
    requests.add(rt::spawn(mac.loop, mac.engine->setHiddenRevealed(false, false, false)));
    mac.loop.advance(rt::seconds(10));
    // A seating run that the last tuck's check started must end, and is waited out.
    for (int second = 0; second < 120 && mac.engine->isRearranging(); ++second) mac.loop.advance(rt::seconds(1));
    mac.loop.runUntilIdle();

    auto broken = [&]() -> std::string {
        const auto& engine = *mac.engine;
        const auto& separators = engine.separatorController();
        if (separators.mode() == Mode::tucked && engine.isRevealed()) return "tucked but revealed";
        if (!separators.iconHidden() && !mac.iconReachable()) return "the bar does not draw the icon";
        if (mac.published.empty()) return "nothing was published";
        zorvel::ItemDiscovery fresh(world.accessibilityService(), world.workspace(), world.processInfo());
        std::set<MenuBarItemID> scanned;
        for (const auto& item : fresh.scan()) scanned.insert(item.id());
        if (idsOf(mac.published.back()) != scanned) return "the last list published is not what the bar shows";
        for (const auto& bundle : bundles)
            if (!engine.storedLayout().section(GoldenGateOnSim::idOf(bundle))) return bundle + " left the stored layout";
        if (auto line = unparsedLogLine(mac.dataFolder()); !line.empty()) return "a log line does not parse: " + line;
        if (engine.reconcileInFlight()) return "a run is still in flight";
        if (world.input().commandKeyDown() || !world.input().associated() || world.input().cursorHidden())
            return "the cursor or the Command key was not given back";
        if (std::ranges::count(mac.launcher->launches(), std::filesystem::path("/usr/bin/killall"),
                               &sim::ProcessLauncher::Launch::executable) > 1)
            return "the agent was restarted twice within 900 s";
        if ((publishedBlock == zorvel::HidingBlockedReason::iconMisseated()) != engine.hidingRefused())
            return "iconMisseated is published while no tuck is refused, or not while one is";
        const bool checkedClean = engine.lastVerdict() == "clean" || engine.lastVerdict() == "overflow";
        const auto hiddenOwners = ownersLeftOfTheHiddenChain(world);
        if (separators.mode() == Mode::tucked && separators.chainsAreWhole() && checkedClean && hiddenOwners &&
            drawnOnSomeDisplay(world, *hiddenOwners))
            return "a tuck checked " + engine.lastVerdict() + " leaves a hidden item drawn";
        return "";
    };
    return {broken(), reachedPaths(mac)};
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, InvariantsHoldOnEveryMac) {
    const auto shard = static_cast<std::uint64_t>(GetParam());
    testsupport::runSoakShard({shard * seedsPerShard, seedsPerShard}, shard == 0, pathNames(), soak);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(0, 4));

}  // namespace
}  // namespace goldengatetest
