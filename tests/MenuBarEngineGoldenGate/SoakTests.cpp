#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>

#include "GoldenGateOnSim.hpp"
#include "MenuBarEngine/ItemDiscovery.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskScope.hpp"

namespace goldengatetest {
namespace {

using Mode = zorvel::goldengate::GoldenGateSeparators::Mode;

constexpr int seedsPerShard = 50;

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

// One randomized OS-27 Mac of one to three displays: applications launch and quit, others become active,
// displays change, the person reveals and tucks. Returns the first broken invariant, if any.
std::string soak(unsigned seed) {
    std::mt19937 random(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    Lanes lanes;
    const std::size_t count = 3 + pick(6);
    std::vector<std::string> bundles;
    for (std::size_t i = 0; i < count; ++i) {
        bundles.push_back("com.soak" + std::to_string(i));
        std::vector<std::string>* lane[] = {&lanes.always, &lanes.hidden, &lanes.shown};
        lane[pick(3)]->push_back(bundles.back());
    }
    const std::size_t displays = 1 + pick(3);
    GoldenGateOnSim mac(lanes, displays > 1 ? 1440 + 480.0 * static_cast<double>(pick(2)) : 0, chance(0.5));
    if (displays > 2) {
        sim::DisplaySpec third;
        third.id = 3;
        third.name = "Left";
        third.frame = platform::Rect::make(-1280, 182, 1280, 800);
        mac.scenario.displays.push_back(third);
    }
    mac.start(mac.wanted());

    rt::TaskScope requests;
    auto at = [&](double seconds, std::function<void()> what) { mac.loop.schedule(rt::seconds(seconds), what); };
    auto randomTime = [&] { return 1 + static_cast<double>(pick(400)) / 10.0; };
    auto& world = *mac.world;
    for (int i = 0, n = static_cast<int>(pick(8)); i < n; ++i) {
        const auto bundle = bundles[pick(count)];
        switch (pick(6)) {
        case 0:
            at(randomTime(), [&world, bundle] { world.applications().quit(bundle); });
            at(randomTime(), [&world, bundle] { world.applications().launch(bundle); });
            break;
        case 1:
            at(randomTime(), [&world, front = chance(0.5) ? std::string("com.front") : bundle] {
                world.applications().activate(front);
            });
            break;
        case 2:
            at(randomTime(), [&world, wide = chance(0.5)] {
                world.displays().setFrame(1, platform::Rect::make(0, 0, wide ? 1728 : 1512, wide ? 1117 : 982));
            });
            break;
        case 3:
            at(randomTime(), [&mac, &requests, always = chance(0.3)] {
                requests.add(rt::spawn(mac.loop, mac.engine->toggleRevealed(always)));
            });
            break;
        case 4:
            at(randomTime(), [&mac, &requests, hold = chance(0.3)] {
                requests.add(rt::spawn(mac.loop, mac.engine->setHiddenRevealed(true, false, hold)));
            });
            break;
        default:
            at(randomTime(), [&mac, &requests] {
                requests.add(rt::spawn(mac.loop, mac.engine->setHiddenRevealed(false, false, false)));
            });
            break;
        }
    }
    // The events, then time for re-tucks, recovery and a poll or two to settle.
    mac.loop.advance(rt::seconds(120));
    mac.loop.runUntilIdle();

    const auto& engine = *mac.engine;
    const auto& separators = engine.separatorController();
    if (separators.mode() == Mode::tucked && engine.isRevealed()) return "tucked but revealed";
    if (!separators.iconHidden() && !separators.iconIsOnScreen()) return "the icon is off screen";
    if (mac.published.empty()) return "nothing was published";
    zorvel::ItemDiscovery fresh(world.accessibilityService(), world.workspace(), world.processInfo());
    std::set<MenuBarItemID> scanned;
    for (const auto& item : fresh.scan()) scanned.insert(item.id());
    if (idsOf(mac.published.back()) != scanned) return "the last list published is not what the bar shows";
    for (const auto& bundle : bundles)
        if (!engine.storedLayout().section(GoldenGateOnSim::idOf(bundle))) return bundle + " left the stored layout";
    if (auto line = unparsedLogLine(mac.dataFolder()); !line.empty()) return "a log line does not parse: " + line;
    return "";
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, InvariantsHoldOnEveryMac) {
    if (const char* only = std::getenv("ZORVEL_SOAK_SEED")) {
        if (GetParam() != 0) GTEST_SKIP();
        const auto seed = static_cast<unsigned>(std::strtoul(only, nullptr, 10));
        EXPECT_EQ(soak(seed), "") << "seed " << seed;
        return;
    }
    for (int i = 0; i < seedsPerShard; ++i) {
        const auto seed = static_cast<unsigned>(GetParam() * seedsPerShard + i);
        EXPECT_EQ(soak(seed), "") << "seed " << seed << " (replay with ZORVEL_SOAK_SEED=" << seed << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(0, 4));

}  // namespace
}  // namespace goldengatetest
