// What a problem report carries from a data folder that a live Mac wrote, on each engine: after the engine
// tucked the bar, ran against a drift (three times in vain on the GoldenGate engine) and reconciled a move, while
// a rule fired on a Wi-Fi network and an item was activated, none of the apps' names and identifiers, the item
// titles (one an e-mail address), the network's name, the display's name, the rule's name or the person's
// home folder is in the posted body or in the report's text.
#include <functional>
#include <set>

#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineClassic/SimulatedBar.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/Os27Mac.hpp"
#include "Runtime/Files.hpp"
#include "Support/EngineServicesOnSim.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"
#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

const std::vector<std::string> secrets = {
    "com.plantedvendor.Alphaplant", "com.plantedvendor.Betaplant", "com.plantedvendor.Gammaplant",
    "com.plantedvendor.Deltaplant", "Alphaplant", "Betaplant", "Gammaplant", "Deltaplant", "plantedvendor",
    "PlantedTitleOne", "planted.person@example.org", "PlantedTitleThree", "PlantedTitleFour", "PlantedNetworkName",
    "PlantedRuleName", "PlantedDisplayName", "PlantedPersonHome",
};
const std::vector<std::string> apps = {"com.plantedvendor.Alphaplant", "com.plantedvendor.Betaplant",
                                       "com.plantedvendor.Gammaplant", "com.plantedvendor.Deltaplant"};
const std::vector<std::string> titles = {"PlantedTitleOne", "planted.person@example.org", "PlantedTitleThree",
                                         "PlantedTitleFour"};

// One engine on a Mac whose bar shows Alpha always hidden, Beta hidden, Gamma and Delta shown, and whose
// stored layout disagrees about Gamma, so the engine runs against the drift. On the GoldenGate engine the
// items it would drag never follow, so it gives up after three runs.
struct PlantedMac {
    const char* engine;
    std::function<sim::Scenario()> scenario;
    std::function<void(sim::World&, const sim::Scenario&)> rememberOwnItems;
    std::function<std::shared_ptr<MenuBarEngine>(rt::VirtualLoop&, sim::World&)> make;
    // Gamma hidden on the Classic engine; Delta left of Gamma on the GoldenGate one.
    const char* layout;
    // Whether the drift runs fail until the engine gives up on them.
    bool givesUp;
};

void plantNames(sim::Scenario& scenario, const std::set<std::size_t>& neverMovable) {
    scenario.displays[0].name = "PlantedDisplayName";
    for (auto& app : scenario.applications) {
        auto found = std::ranges::find(apps, app.bundleIdentifier.value_or(""));
        if (found == apps.end()) continue;
        const auto index = static_cast<std::size_t>(found - apps.begin());
        app.name = app.bundleIdentifier->substr(app.bundleIdentifier->rfind('.') + 1);
        app.items[0].description = titles[index];
        if (neverMovable.contains(index)) app.items[0].policy.kind = sim::DragPolicy::Kind::neverMovable;
    }
}

const PlantedMac classicMac{
    "Classic",
    [] {
        auto scenario = classictest::fourItemBar();
        scenario.applications.erase(scenario.applications.begin(), scenario.applications.begin() + 4);
        for (const auto& bundle : apps)
            scenario.applications.insert(scenario.applications.end() - 1, classictest::app(bundle, {classictest::item(28, "")}));
        plantNames(scenario, {});
        return scenario;
    },
    [](sim::World& world, const sim::Scenario&) { classictest::rememberOwnItems(world); },
    [](rt::VirtualLoop& loop, sim::World& world) -> std::shared_ptr<MenuBarEngine> {
        return classic::ClassicEngine::make(testsupport::engineServices(loop, world), {});
    },
    R"([{"section": "alwaysHidden", "ids": [{"bundleID": "com.plantedvendor.Alphaplant", "ordinal": 0}]},
        {"section": "hidden", "ids": [{"bundleID": "com.plantedvendor.Betaplant", "ordinal": 0},
                                      {"bundleID": "com.plantedvendor.Gammaplant", "ordinal": 0}]},
        {"section": "shown", "ids": [{"bundleID": "com.plantedvendor.Deltaplant", "ordinal": 0}]}])",
    false,
};

const PlantedMac goldenGateMac{
    "GoldenGate",
    [] {
        auto scenario = goldengatetest::os27Mac(apps);
        plantNames(scenario, {2, 3});
        return scenario;
    },
    [](sim::World& world, const sim::Scenario& scenario) {
        goldengatetest::rememberGoldenGatePlaces(world, scenario, {{apps[0]}, {apps[1]}, {apps[2], apps[3]}});
    },
    [](rt::VirtualLoop& loop, sim::World& world) -> std::shared_ptr<MenuBarEngine> {
        return goldengate::GoldenGateEngine::make(testsupport::engineServices(loop, world), {});
    },
    R"([{"section": "alwaysHidden", "ids": [{"bundleID": "com.plantedvendor.Alphaplant", "ordinal": 0}]},
        {"section": "hidden", "ids": [{"bundleID": "com.plantedvendor.Betaplant", "ordinal": 0}]},
        {"section": "shown", "ids": [{"bundleID": "com.plantedvendor.Deltaplant", "ordinal": 0},
                                     {"bundleID": "com.plantedvendor.Gammaplant", "ordinal": 0}]}])",
    true,
};

void PrintTo(const PlantedMac& mac, std::ostream* os) { *os << mac.engine; }

class ReportPrivacy : public ::testing::TestWithParam<PlantedMac> {};

TEST_P(ReportPrivacy, NothingPersonalFromALiveDataFolderIsInTheBodyOrTheText) {
    const auto& planted = GetParam();
    testsupport::LoopAndFolder at;
    const auto scenario = planted.scenario();
    testsupport::SimulatedModel mac{at.loop, at.folder.path() / "Users" / "PlantedPersonHome", nullptr, "Studio",
                                    scenario};
    auto& world = *mac.mac->world;
    planted.rememberOwnItems(world, scenario);
    mac.realEngine = planted.make(at.loop, world);
    mac.writeDataFile("layout.json", planted.layout);
    mac.writeDataFile("settings.json", "{}");
    mac.start();
    at.loop.advance(rt::seconds(5));

    auto idOf = [&](const std::string& bundleID) {
        for (const auto& published : mac.model().items())
            if (published.id.bundleID == bundleID) return published.id;
        ADD_FAILURE() << bundleID << " was never published";
        return MenuBarItemID{};
    };
    mac.mac->wifi->join("PlantedNetworkName");
    mac.model().addTrigger(TriggerRule{rt::Uuid::random(), "PlantedRuleName", true,
                                       TriggerCondition::wifiSSID("PlantedNetworkName"), TriggerAction::revealHidden()});
    at.loop.advance(rt::seconds(120));  // the calm scans see the drift and run against it
    mac.model().move(idOf(apps[1]), Section::shown);
    at.loop.advance(rt::seconds(30));
    mac.model().activate(idOf(apps[0]), ClickKind::left);
    at.loop.advance(rt::seconds(900));

    // The engine writes into the Mac's data folder, the model into its own: the report reads them as one.
    const auto engineFolder = ZorvelPaths(*world.fileLocations()).root();
    const auto reported = at.folder.path() / "reported";
    std::filesystem::create_directories(reported);
    std::string everything;
    for (const char* name : {"diagnostics.json", "events.jsonl", "reconcile-log.jsonl", "triggers-log.jsonl"}) {
        std::string text = rt::files::read(engineFolder / name).value_or("") + mac.readDataFile(name);
        rt::files::writeAtomically(reported / name, text);
        everything += text;
    }
    // The Mac's own files do name them, in drift runs too: the report is what keeps them home.
    for (const char* named : {"com.plantedvendor", "PlantedTitle", "\"trigger\":\"drift:com.plantedvendor"})
        EXPECT_NE(everything.find(named), std::string::npos) << named;
    if (planted.givesUp) {
        EXPECT_NE(everything.find("drift-given-up"), std::string::npos);
    }

    auto diagnostics = ReportDiagnostics::snapshot(reported, true);
    ReportProblem::Facts facts{"app.zorvel.Zorvel", "1.0", "1", "Version 15.3 (Build 24D60)", "Mac14,2"};
    const auto body = ReportProblem::Builder::body("It broke.", "Zorvel", "INSTALL-1", diagnostics, facts);
    const auto text = ReportProblem::reportText("Zorvel", facts, "INSTALL-1", "It broke.", diagnostics);
    for (const auto& [what, sent] : {std::pair{"body", body}, std::pair{"text", text}}) {
        for (const auto& secret : secrets) {
            auto found = sent.find(secret);
            EXPECT_EQ(found, std::string::npos)
                << secret << " in the " << what << ": "
                << (found == std::string::npos ? "" : sent.substr(found > 160 ? found - 160 : 0, 320));
        }
    }
    EXPECT_NE(body.find("reconcile-log.jsonl"), std::string::npos);
    EXPECT_NE(body.find("drift:"), std::string::npos);
    at.loop.runUntilIdle();
}

INSTANTIATE_TEST_SUITE_P(BothEngines, ReportPrivacy, ::testing::Values(classicMac, goldenGateMac),
                         [](const auto& info) { return std::string(info.param.engine); });

}  // namespace
}  // namespace zorvel
