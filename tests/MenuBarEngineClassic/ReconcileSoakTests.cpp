#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "EngineOnSim.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Spawn.hpp"
#include "Support/SoakSeeds.hpp"

// The Classic engine on a simulated Mac, under faults drawn from a seed. While the faults strike, the safety
// invariants hold after every step of the loop; once they stop, the Mac settles within a bound: the bar as
// the layout says, the icon on screen, nothing in flight. One seed replays one run exactly: every draw comes
// from our own generator, the run's and the loop's (which the simulated world's identifiers use).
// ZORVEL_SOAK_SEED=N replays one seed; ZORVEL_SOAK_SEEDS=N or FIRST-LAST runs those seeds instead of the usual
// 200 (Support/SoakSeeds.hpp).
namespace zorvel::classic {
namespace {

using testing::EngineOnSim;

constexpr std::uint64_t usualSeeds = 200;
// Faults strike within this window from the start of the run.
constexpr double faultWindowSeconds = 20;
// Virtual time for the run under faults, and then for the Mac to settle.
constexpr auto runBound = rt::seconds(300);
constexpr auto settleBound = rt::seconds(180);
// The quiet time before the last sort: the engine's polls adopt what launched and retire an item refused on
// two runs.
constexpr auto housekeepingTime = rt::seconds(60);

// The rare paths worth reaching; a path no seed reaches is a gap in the generator.
enum class Path { refusedTuckHealed, unmovableItemRetired, displayChangeMidRun, slowGestureItemLearnt };
constexpr Path allPaths[] = {Path::refusedTuckHealed, Path::unmovableItemRetired, Path::displayChangeMidRun,
                             Path::slowGestureItemLearnt};

std::string nameOf(Path path) {
    switch (path) {
        case Path::refusedTuckHealed:
            return "a refused tuck healed";
        case Path::unmovableItemRetired:
            return "an unmovable item retired";
        case Path::displayChangeMidRun:
            return "a display change mid-run";
        case Path::slowGestureItemLearnt:
            return "a slow-gesture item learnt";
    }
    return "";
}

std::string nameOf(sim::DragPolicy::Kind kind) {
    switch (kind) {
        case sim::DragPolicy::Kind::normal:
            return "normal";
        case sim::DragPolicy::Kind::neverMovable:
            return "never movable";
        case sim::DragPolicy::Kind::slowGesture:
            return "slow gesture";
        case sim::DragPolicy::Kind::snapsBack:
            return "snaps back";
    }
    return "";
}

// Which faults strike a run, when, and how hard: all drawn from the seed.
struct Faults {
    std::map<std::string, sim::DragPolicy::Kind> stubborn;  // items that do not follow a plain drag
    std::optional<double> launchAt;
    std::optional<std::pair<double, std::string>> quit;
    std::optional<std::pair<double, double>> displayChange;  // when, and the new width
    std::optional<double> iconDraggedLeftAt;
    bool iconDraggedIntoHidden = false;  // past the hidden separator, not only among the shown items
    bool iconRememberedLeft = false;     // the bar brings the icon back left of the separators
    std::optional<std::pair<double, double>> typing;  // from, for how long
    double keyInterval = 0.4;
    std::optional<double> sortAgainAt;  // the person asks for another sort
    // The person shows the hidden items with the hot key and hides them again a moment later; after the icon
    // was dragged left, that tuck is refused until the icon is back.
    std::optional<double> revealToggledAt;

    static Faults draw(rt::Random& random, const std::vector<std::string>& bundles) {
        Faults faults;
        auto moment = [&] { return random.uniform(0.2, faultWindowSeconds); };
        const auto stubbornCount = random.below(3);
        for (std::uint64_t i = 0; i < stubbornCount; ++i) {
            constexpr sim::DragPolicy::Kind kinds[] = {sim::DragPolicy::Kind::neverMovable,
                                                       sim::DragPolicy::Kind::snapsBack,
                                                       sim::DragPolicy::Kind::slowGesture};
            faults.stubborn[random.pick(bundles)] = kinds[random.below(std::size(kinds))];
        }
        if (random.chance(0.4)) faults.launchAt = moment();
        if (random.chance(0.4)) faults.quit = {moment(), random.pick(bundles)};
        if (random.chance(0.4)) {
            constexpr double widths[] = {1280, 1440, 1728};
            faults.displayChange = {random.uniform(0.2, 4), widths[random.below(std::size(widths))]};
        }
        if (random.chance(0.25)) faults.iconDraggedLeftAt = moment();
        faults.iconRememberedLeft = random.chance(0.15);
        if (random.chance(0.4)) {
            faults.typing = {moment(), random.uniform(0.5, 15)};
            faults.keyInterval = random.uniform(0.2, 1);
        }
        if (random.chance(0.3)) faults.sortAgainAt = moment();
        if (faults.iconDraggedLeftAt && random.chance(0.6))
            faults.revealToggledAt =
                std::min(*faults.iconDraggedLeftAt + random.uniform(1, 4), faultWindowSeconds);
        else if (random.chance(0.15))
            faults.revealToggledAt = moment();
        faults.iconDraggedIntoHidden = faults.iconDraggedLeftAt && random.chance(0.5);
        return faults;
    }

    std::string describe() const {
        std::ostringstream out;
        for (const auto& [bundle, kind] : stubborn) out << bundle << " " << nameOf(kind) << "; ";
        if (launchAt) out << "a launch at " << *launchAt << " s; ";
        if (quit) out << quit->second << " quits at " << quit->first << " s; ";
        if (displayChange)
            out << "the display becomes " << displayChange->second << " wide at " << displayChange->first
                << " s; ";
        if (iconRememberedLeft) out << "the icon comes back left of the separators; ";
        if (iconDraggedLeftAt)
            out << "the person drags the icon left"
                << (iconDraggedIntoHidden ? " of the hidden separator" : "") << " at " << *iconDraggedLeftAt
                << " s; ";
        if (typing)
            out << "typing from " << typing->first << " s for " << typing->second << " s every "
                << keyInterval << " s; ";
        if (sortAgainAt) out << "another sort asked at " << *sortAgainAt << " s; ";
        if (revealToggledAt)
            out << "the hidden items shown and hidden again from " << *revealToggledAt << " s; ";
        const auto text = out.str();
        return text.empty() ? "no faults" : text.substr(0, text.size() - 2);
    }
};

// The system's own items, which every Mac's bar ends with and which never move.
sim::ApplicationSpec controlCenter() {
    auto app = EngineOnSim::application("com.apple.controlcenter");
    app.system = true;
    app.items.front().length = 126;  // the clock
    return app;
}

struct Outcome {
    std::string broken;  // the first broken invariant, empty when none
    std::string faults;
    std::set<Path> reached;
    std::size_t steps = 0;
    std::vector<std::string> bar;
    std::vector<std::string> events;  // kinds, in order
};

// The bar's lanes read off the simulated Mac, left to right: always-hidden, hidden, shown. The shown lane
// ends at the icon: items the person has put right of it are theirs, and the engine does not arrange them.
std::array<std::vector<std::string>, 3> lanesOf(const std::vector<std::string>& bar) {
    std::array<std::vector<std::string>, 3> lanes;
    std::size_t lane = 0;
    for (const auto& entry : bar) {
        if (entry == "@") break;
        if (entry == "|")
            lane = 1;
        else if (entry == "||")
            lane = 2;
        else
            lanes[lane].push_back(entry);
    }
    return lanes;
}

// Where the bar differs from the stored layout, for the items the layout lists that follow a drag; empty when
// it does not.
std::string barDiffersFromLayout(const EngineOnSim& mac,
                                 const std::map<std::string, sim::DragPolicy::Kind>& stubborn) {
    auto follows = [&](const std::string& bundle) {
        auto found = stubborn.find(bundle);
        return found == stubborn.end() || found->second == sim::DragPolicy::Kind::slowGesture;
    };
    const auto& layout = mac.engine->storedLayout();
    const auto lanes = lanesOf(mac.bar());
    constexpr Section order[] = {Section::alwaysHidden, Section::hidden, Section::shown};
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<std::string> wanted;
        for (const auto& id : layout.ids(order[i])) {
            if (!follows(id.bundleID)) continue;
            if (std::ranges::find(lanes[0], id.bundleID) != lanes[0].end() ||
                std::ranges::find(lanes[1], id.bundleID) != lanes[1].end() ||
                std::ranges::find(lanes[2], id.bundleID) != lanes[2].end())
                wanted.push_back(id.bundleID);
        }
        std::vector<std::string> listed;
        for (const auto& bundle : lanes[i])
            if (follows(bundle) && layout.section(EngineOnSim::idOf(bundle))) listed.push_back(bundle);
        if (listed != wanted) {
            std::string text = "lane " + std::to_string(i) + " holds";
            for (const auto& b : listed) text += " " + b;
            text += ", the layout says";
            for (const auto& b : wanted) text += " " + b;
            return text;
        }
    }
    return "";
}

Outcome soak(std::uint64_t seed) {
    rt::Random random(seed);
    const std::size_t count = 4 + random.below(4);
    std::vector<std::string> bundles;
    for (std::size_t i = 0; i < count; ++i) bundles.push_back("com.soak" + std::to_string(i));
    std::vector<std::string> lanes[3];
    auto shuffled = bundles;
    random.shuffle(shuffled);
    for (const auto& bundle : shuffled) lanes[random.below(3)].push_back(bundle);
    random.shuffle(shuffled);
    const std::size_t shown = 1 + random.below(count - 1);
    const std::size_t hidden = random.below(count - shown + 1);
    const auto faults = Faults::draw(random, bundles);

    Outcome outcome;
    outcome.faults = faults.describe();
    EngineOnSim mac(shuffled, shown, hidden);
    mac.loop.reseed(seed);
    mac.world->applications().add(controlCenter());
    for (const auto& [bundle, kind] : faults.stubborn) mac.setPolicy(bundle, kind);
    if (faults.iconRememberedLeft) {
        const double pitch = EngineOnSim::itemWidth + EngineOnSim::spacing;
        mac.world->menuBar().setRememberedPosition(sim::Scenario{}.thisProcess.bundleIdentifier,
                                                   "zorvel-icon-v2", pitch * static_cast<double>(count + 2));
    }
    mac.start(EngineOnSim::layout(lanes[0], lanes[1], lanes[2]));
    const auto runStart = mac.loop.now();
    auto run = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));

    auto at = [&](double seconds, std::function<void(sim::World&)> what) {
        mac.loop.schedule(rt::seconds(seconds), [world = mac.world.get(), what] { what(*world); });
    };
    if (faults.launchAt)
        at(*faults.launchAt,
           [](sim::World& w) { w.applications().add(EngineOnSim::application("com.soak.new")); });
    if (faults.quit)
        at(faults.quit->first,
           [bundle = faults.quit->second](sim::World& w) { w.applications().quit(bundle); });
    if (faults.displayChange) {
        at(faults.displayChange->first,
           [&mac, &outcome, width = faults.displayChange->second](sim::World& w) {
               if (mac.engine->reconcileInFlight()) outcome.reached.insert(Path::displayChangeMidRun);
               w.displays().setFrame(1, platform::Rect::make(0, 0, width, 900));
           });
    }
    std::optional<rt::MonoTime> personDragsUntil;
    if (faults.iconDraggedLeftAt) {
        at(*faults.iconDraggedLeftAt, [&mac, &personDragsUntil,
                                       intoHidden = faults.iconDraggedIntoHidden](sim::World& w) {
            const auto icon = mac.engine->iconFrame();
            const auto separator = mac.engine->separatorController()->hiddenSeparatorFrame();
            if (!icon || !separator) return;
            // Among the shown items, or left of the hidden separator (where no tuck is safe).
            const double to = intoHidden ? separator->midX() - 4 : icon->midX() - 3 * EngineOnSim::itemWidth;
            personDragsUntil = mac.loop.now() + rt::seconds(2);
            w.person().commandDrag({icon->midX(), 12}, {to, 12}, rt::milliseconds(200));
        });
    }
    if (faults.typing) {
        for (double t = 0; t < faults.typing->second; t += faults.keyInterval)
            at(faults.typing->first + t, [](sim::World& w) { w.person().pressKey(0); });
    }

    std::vector<rt::TaskHandle<void>> askedAgain;
    if (faults.sortAgainAt) {
        at(*faults.sortAgainAt, [&mac, &askedAgain](sim::World&) {
            askedAgain.push_back(rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar")));
        });
    }
    if (faults.revealToggledAt) {
        for (double later : {0.0, 1.5})
            at(*faults.revealToggledAt + later, [&mac, &askedAgain](sim::World&) {
                askedAgain.push_back(rt::spawn(mac.loop, mac.engine->toggleRevealed(false)));
            });
    }

    const auto& input = mac.world->input();
    auto cursorGivenBack = [&]() -> std::string {
        if (!input.associated() || input.hideCount() != 0) return "the cursor was not given back";
        if (personDragsUntil && mac.loop.now() < *personDragsUntil) return "";
        if (input.commandKeyDown()) return "the Command key is still down";
        return "";
    };
    bool tuckRefused = false;
    auto notePaths = [&] {
        const auto& engine = *mac.engine;
        if (engine.hidingRefused())
            tuckRefused = true;
        else if (tuckRefused)
            outcome.reached.insert(Path::refusedTuckHealed);
        if (!engine.unmovable().empty()) outcome.reached.insert(Path::unmovableItemRetired);
        for (const auto& [bundle, kind] : faults.stubborn)
            if (kind == sim::DragPolicy::Kind::slowGesture &&
                engine.needsSlowGesture().contains(EngineOnSim::idOf(bundle)))
                outcome.reached.insert(Path::slowGestureItemLearnt);
    };
    auto safety = [&]() -> std::string {
        notePaths();
        if (input.unbalancedShows() != 0) return "the cursor was shown more often than hidden";
        if (!mac.engine->reconcileInFlight())
            if (auto broken = cursorGivenBack(); !broken.empty()) return broken + " after the run";
        for (const auto& lane : lanes)
            for (const auto& bundle : lane)
                if (!mac.engine->storedLayout().section(EngineOnSim::idOf(bundle)))
                    return bundle + " left the stored layout";
        return "";
    };
    // One step of the loop, at most `limit` ahead, then the safety invariants.
    auto step = [&](rt::Duration limit) -> std::string {
        if (!mac.loop.step(limit)) mac.loop.advance(limit);
        ++outcome.steps;
        return safety();
    };

    // While the faults strike: every step keeps the safety invariants.
    const auto faultsEnd = runStart + rt::seconds(faultWindowSeconds + 1);
    while (!run.isFinished() || mac.loop.now() < faultsEnd) {
        if (mac.loop.now() - runStart > runBound) {
            outcome.broken = run.isFinished() ? "the faults never ended" : "the run never finished";
            return outcome;
        }
        if (auto broken = step(rt::seconds(1)); !broken.empty()) {
            outcome.broken = broken;
            return outcome;
        }
    }

    // The faults have stopped. Once the engine is quiet and has done its housekeeping the person asks for one
    // more sort, and the Mac settles within a bound, still safe at every step.
    const auto quietEnd = mac.loop.now() + settleBound;
    while (mac.engine->reconcileInFlight()) {
        if (mac.loop.now() >= quietEnd) {
            outcome.broken = "a run is left in flight after the faults";
            return outcome;
        }
        if (auto broken = step(quietEnd - mac.loop.now()); !broken.empty()) {
            outcome.broken = broken;
            return outcome;
        }
    }
    const auto housekeepingEnd = mac.loop.now() + housekeepingTime;
    while (mac.loop.now() < housekeepingEnd) {
        if (auto broken = step(housekeepingEnd - mac.loop.now()); !broken.empty()) {
            outcome.broken = broken;
            return outcome;
        }
    }
    // The person asks for a sort, and again while the bar is not sorted: the engine learns which items will
    // not move, so each run wastes less on them.
    auto last = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    std::string unsettled;
    auto settled = [&] {
        if (mac.engine->reconcileInFlight())
            unsettled = "a run is left in flight";
        else if (auto broken = cursorGivenBack(); !broken.empty())
            unsettled = broken;
        else if (!mac.engine->separatorController()->iconIsOnScreen())
            unsettled = "the icon is off screen";
        else if (mac.engine->hidingRefused())
            unsettled = "hiding is still refused";
        else
            unsettled = barDiffersFromLayout(mac, faults.stubborn);
        return unsettled.empty();
    };
    const auto settleEnd = mac.loop.now() + settleBound;
    while (!last.isFinished() || !settled()) {
        if (last.isFinished() && !mac.engine->reconcileInFlight())
            last = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
        if (mac.loop.now() >= settleEnd) {
            settled();
            outcome.broken = "did not settle: " + unsettled + "; the bar:";
            for (const auto& entry : mac.bar()) outcome.broken += " " + entry;
            return outcome;
        }
        if (auto broken = step(settleEnd - mac.loop.now()); !broken.empty()) {
            outcome.broken = broken;
            return outcome;
        }
    }
    outcome.bar = mac.bar();
    for (const auto& event : mac.lines("events.jsonl")) outcome.events.push_back(event.value("kind", ""));
    return outcome;
}

TEST(ReconcileSoak, EverySeedStaysSafeUnderFaultsAndSettlesAfterThem) {
    const auto asked = testsupport::askedSoakSeeds();
    const auto seeds = asked.value_or(testsupport::SeedRange{0, usualSeeds});
    std::vector<std::string> paths;
    for (auto path : allPaths) paths.push_back(nameOf(path));
    const auto reached = testsupport::runSoakSeeds(seeds, paths, [](std::uint64_t seed) {
        const auto outcome = soak(seed);
        testsupport::SoakOutcome named;
        if (!outcome.broken.empty()) named.broken = outcome.broken + " (" + outcome.faults + ")";
        for (auto path : outcome.reached) named.reached.insert(nameOf(path));
        return named;
    });
    if (seeds.count < usualSeeds) return;
    for (const auto& [path, seedsReaching] : reached) EXPECT_GT(seedsReaching, 0) << "no seed reaches " << path;
}

TEST(ReconcileSoak, OneSeedReplaysExactly) {
    for (std::uint64_t seed : {7u, 31u}) {
        const auto first = soak(seed), second = soak(seed);
        EXPECT_EQ(first.faults, second.faults);
        EXPECT_EQ(first.steps, second.steps) << "seed " << seed;
        EXPECT_EQ(first.bar, second.bar) << "seed " << seed;
        EXPECT_EQ(first.events, second.events) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zorvel::classic
