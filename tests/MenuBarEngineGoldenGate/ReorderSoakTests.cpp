#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskScope.hpp"
#include "Support/SoakSeeds.hpp"

namespace goldengatetest {
namespace {

using testsupport::SoakOutcome;

constexpr std::uint64_t seedsPerShard = 50;

const std::string displayChangedMidRun = "a run stopped by a display change";
const std::string busyInput = "a run that gave up on busy input";
const std::string retired = "an item retired as unmovable";
const std::string driftRun = "a drift run";
const std::string alwaysLeftOut = "the always-hidden lane left out of a crowded run";
const std::string outOfReach = "an item folded away out of its lane";
const std::string behindNotch = "an item passed over behind the notch";
const std::string dragsGaveOut = "an item its drags did not bring into place";
const std::vector<std::string> paths = {displayChangedMidRun, busyInput, retired,     driftRun,
                                        alwaysLeftOut,        outOfReach, behindNotch, dragsGaveOut};

// The paths the runs took, from what they wrote to the reconcile log.
std::set<std::string> reachedPaths(const GoldenGateOnSim& mac) {
    std::set<std::string> reached;
    for (const auto& line : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl")) {
        const std::string aborted = line.value("aborted", "");
        if (aborted == "the displays changed") reached.insert(displayChangedMidRun);
        if (aborted == "input never went idle") reached.insert(busyInput);
        if (line.value("kind", "") == "adopt" && line.value("reason", "").starts_with("lane drag refused"))
            reached.insert(retired);
        if (line.value("trigger", "").starts_with("drift:")) reached.insert(driftRun);
        if (!line.contains("skipped") || !line["skipped"].is_array()) continue;
        for (const auto& skipped : line["skipped"]) {
            const std::string why = skipped.value("skipped", "");
            if (why == "the bar has no room to draw the always-hidden lane") reached.insert(alwaysLeftOut);
            if (why == "not drawn where it can be dragged") reached.insert(outOfReach);
            if (why == "behind the notch") reached.insert(behindNotch);
            if (why == "its drags did not bring it into place") reached.insert(dragsGaveOut);
        }
    }
    return reached;
}

// The display's row, left to right: applications by bundle identifier, our chains as "|" (always) and "||"
// (hidden), the icon as "@"; the system's items and our other spacers left out.
std::vector<std::string> drawnRow(const sim::World& world, platform::DisplayId display) {
    std::vector<std::string> out;
    const auto self = world.applications().thisProcess();
    for (const auto& slot : world.menuBar().rowOn(*world.displays().display(display))) {
        if (slot.system) continue;
        if (slot.owner == self) {
            const auto name = world.menuBar().item(slot.id)->autosaveName;
            if (name == "zorvel-icon-v2") out.push_back("@");
            if (name == "zorvel-always-hidden-fill-v1") out.push_back("|");
            if (name == "zorvel-hidden-fill-v1") out.push_back("||");
            continue;
        }
        out.push_back(world.applications().byPid(slot.owner)->blueprint.bundleIdentifier.value_or(""));
    }
    return out;
}

// The row the stored layout asks for, of the applications that run.
std::vector<std::string> wantedRow(const zorvel::SectionLayout& layout, const sim::World& world) {
    std::vector<std::string> out;
    auto lane = [&](Section section) {
        for (const auto& id : layout.ids(section))
            if (world.applications().pidOf(id.bundleID)) out.push_back(id.bundleID);
    };
    lane(Section::alwaysHidden);
    out.push_back("|");
    lane(Section::hidden);
    out.push_back("||");
    lane(Section::shown);
    out.push_back("@");
    return out;
}

std::string joined(const std::vector<std::string>& row) {
    std::string out;
    for (const auto& entry : row) out += (out.empty() ? "" : " ") + entry;
    return out;
}

// The items a run could not bring where the layout has them, and said so: those its record names as skipped,
// and those the engine publishes as waiting for room on the bar.
std::set<std::string> excusedItems(const GoldenGateOnSim& mac) {
    std::set<std::string> excused;
    const auto run = rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
    if (run.is_object() && run.contains("skipped"))
        for (const auto& skipped : run["skipped"]) excused.insert(skipped.value("what", ""));
    for (const auto& [id, lane] : mac.engine->lanesWithoutRoom()) excused.insert(id.bundleID);
    return excused;
}

std::vector<std::string> without(std::vector<std::string> row, const std::set<std::string>& left) {
    std::erase_if(row, [&](const std::string& entry) { return left.contains(entry); });
    return row;
}

// One OS-27 Mac of one or two displays whose bar is scrambled against the stored layout, reordering on:
// "sort-my-bar" at a random moment, moves during runs, items that refuse or snap back from a drag, an
// application quitting and a display changing mid-run, typing. Some bars are crowded (too many items for the
// laptop to draw our spacers at draggable widths), some of those on a notched laptop or with a shown item moved
// into the always-hidden lane, and on some the person types for longer than a run waits.
// Returns the first broken invariant, if any, and the paths the runs took. Each draw is named before it is
// used: the order in which a call's arguments are worked out is the compiler's, and a seed must replay the
// same Mac everywhere.
SoakOutcome soak(std::uint64_t seed) {
    rt::Random random(seed);
    auto chance = [&](double p) { return random.chance(p); };
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random.below(n)); };
    // Draws of their own, so that adding them left every other seed's Mac as it was.
    rt::Random extra(seed ^ 0xc0ffeeu);
    const bool crowded = extra.chance(0.2);
    const double busyFor = extra.chance(0.12) ? 35 + static_cast<double>(extra.below(20)) : 0;
    const double busyFrom = static_cast<double>(extra.below(300)) / 10.0;

    const std::size_t fewer = 3 + pick(6);
    const std::size_t count = crowded ? 18 + static_cast<std::size_t>(extra.below(5)) : fewer;
    std::vector<std::string> bundles;
    Lanes drawn, wanted;
    for (std::size_t i = 0; i < count; ++i) bundles.push_back("com.soak" + std::to_string(i));
    auto deal = [&](Lanes& lanes, std::vector<std::string> order) {
        random.shuffle(order);
        for (const auto& bundle : order) {
            std::vector<std::string>* lane[] = {&lanes.always, &lanes.hidden, &lanes.shown};
            lane[pick(3)]->push_back(bundle);
        }
    };
    // A crowded bar with few items left of the always-hidden chain folds that chain away when revealed whole.
    auto dealCrowded = [&](Lanes& lanes, std::vector<std::string> order) {
        random.shuffle(order);
        for (const auto& bundle : order) {
            const bool always = extra.chance(0.1);
            (always ? lanes.always : extra.chance(0.5) ? lanes.hidden : lanes.shown).push_back(bundle);
        }
    };
    if (crowded) dealCrowded(drawn, bundles);
    else deal(drawn, bundles);
    deal(wanted, bundles);
    // Half the crowded laptops have the camera housing, and on half of them the person moves a shown item into
    // the always-hidden lane, which such a bar may have no room to draw.
    const bool notched = crowded && extra.chance(0.5);
    const bool intoAlwaysHidden = crowded && !wanted.shown.empty() && extra.chance(0.5);
    const std::string intoAlwaysHiddenItem =
        intoAlwaysHidden ? wanted.shown[static_cast<std::size_t>(extra.below(wanted.shown.size()))] : "";
    const double intoAlwaysHiddenAt = static_cast<double>(extra.below(600)) / 10.0;
    const double secondDisplay = chance(0.5) ? 1200 : 0;
    GoldenGateOnSim mac(drawn, secondDisplay, notched);
    bool refusing = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!chance(0.15)) continue;
        const auto kind = chance(0.5) ? sim::DragPolicy::Kind::neverMovable : sim::DragPolicy::Kind::snapsBack;
        // Applications follow com.front in the scenario, in the drawn order.
        mac.scenario.applications[1 + i].items[0].policy.kind = kind;
        refusing = true;
    }
    mac.start(GoldenGateOnSim::layoutOf(wanted));
    mac.engine->setReorderEnabled(true);

    rt::TaskScope requests;
    auto& world = *mac.world;
    auto& engine = *mac.engine;
    auto at = [&](double seconds, std::function<void()> what) { mac.loop.schedule(rt::seconds(seconds), what); };
    auto randomTime = [&] { return static_cast<double>(pick(300)) / 10.0; };
    at(randomTime(), [&] { requests.add(rt::spawn(mac.loop, engine.reconcileMenuBar("sort-my-bar"))); });
    for (int i = 0, n = static_cast<int>(pick(5)); i < n; ++i) {
        const auto bundle = bundles[pick(count)];
        switch (pick(5)) {
        case 0: {
            const auto section = static_cast<Section>(pick(3));
            at(randomTime(), [&, bundle, section] {
                requests.add(rt::spawn(mac.loop, engine.move(GoldenGateOnSim::idOf(bundle), {section, 0})));
            });
            break;
        }
        case 1:
            at(randomTime(), [&world, bundle] { world.applications().quit(bundle); });
            if (chance(0.5)) at(randomTime() + 30, [&world, bundle] { world.applications().launch(bundle); });
            break;
        case 2: {
            const double when = randomTime();
            const bool wide = chance(0.5);
            at(when, [&world, wide] {
                world.displays().setFrame(1, platform::Rect::make(0, 0, wide ? 1728 : 1512, wide ? 1117 : 982));
            });
            break;
        }
        case 3:
            for (double t = randomTime(), end = t + static_cast<double>(pick(20)); t < end; t += 0.5)
                at(t, [weak = world.weak()] {
                    if (auto w = weak.lock()) w->person().pressKey(0);
                });
            break;
        default:
            at(randomTime(), [&] { requests.add(rt::spawn(mac.loop, engine.reconcileMenuBar("sort-my-bar"))); });
            break;
        }
    }
    if (intoAlwaysHidden)
        at(intoAlwaysHiddenAt, [&, intoAlwaysHiddenItem] {
            const auto id = GoldenGateOnSim::idOf(intoAlwaysHiddenItem);
            requests.add(rt::spawn(mac.loop, engine.move(id, {Section::alwaysHidden, std::nullopt})));
            requests.add(rt::spawn(mac.loop, engine.reconcileMenuBar("user-move", std::set{id})));
        });
    for (double t = busyFrom; t < busyFrom + busyFor; t += 0.5)
        at(t, [weak = world.weak()] {
            if (auto w = weak.lock()) w->person().pressKey(0);
        });
    mac.loop.advance(rt::seconds(90));
    mac.loop.runUntilIdle();
    // A last run on the calm Mac: the layout as it now stands.
    mac.run(engine.reconcileMenuBar("sort-my-bar"));
    // A drift run or a seating run may start on its own at any time, with the last sort queued behind it: every
    // run must end, and is waited out.
    for (int second = 0; second < 120 && engine.isRearranging(); ++second) mac.loop.advance(rt::seconds(1));

    auto broken = [&]() -> std::string {
        if (engine.reconcileInFlight()) return "a run is still in flight";
        if (engine.isRearranging()) return "the cursor was not given back";
        if (world.input().commandKeyDown()) return "the Command key is still down";
        for (const auto& line : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (line.value("settled", true) == false && !line.contains("aborted") && !line.contains("skipped"))
                return "a " + line.value("trigger", "") + " run ended unsettled and named nothing";
        if (!world.input().associated() || world.input().cursorHidden()) return "the cursor is not the person's";
        for (const auto& bundle : bundles)
            if (!engine.storedLayout().section(GoldenGateOnSim::idOf(bundle))) return bundle + " left the stored layout";
        const auto& separators = engine.separatorController();
        if (!separators.iconHidden() && !mac.iconReachable()) return "the bar does not draw the icon";
        if (refusing) return "";
        // A crowded bar may leave items where they are; the run must say which.
        const auto excused = crowded ? excusedItems(mac) : std::set<std::string>{};
        const auto want = without(wantedRow(engine.storedLayout(), world), excused);
        for (const auto& display : world.displays().blueprints()) {
            const auto row = without(drawnRow(world, display.id), excused);
            if (row != want) return "display " + std::to_string(display.id) + " draws " + joined(row) + ", not " + joined(want);
        }
        return "";
    };
    return {broken(), reachedPaths(mac)};
}

class ReorderSoak : public ::testing::TestWithParam<int> {};

TEST_P(ReorderSoak, RunsOnScrambledBarsEndWithTheCursorBackAndTheBarInOrder) {
    const auto shard = static_cast<std::uint64_t>(GetParam());
    testsupport::runSoakShard({shard * seedsPerShard, seedsPerShard}, shard == 0, paths, soak);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReorderSoak, ::testing::Range(0, 4));

}  // namespace
}  // namespace goldengatetest
