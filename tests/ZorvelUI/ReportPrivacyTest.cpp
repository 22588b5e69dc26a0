// What a problem report carries from a data folder that a live Mac wrote: after the Classic engine tucked and
// reconciled the bar, a rule fired on a Wi-Fi network and an item was activated, none of the item titles,
// application names and identifiers, the network's name or the rule's name is in the posted body.
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineClassic/SimulatedBar.hpp"
#include "Runtime/Files.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"
#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using classictest::app;
using classictest::item;

const std::vector<std::string> planted = {
    "com.plantedvendor.Alphaplant", "com.plantedvendor.Betaplant", "com.plantedvendor.Gammaplant",
    "com.plantedvendor.Deltaplant", "Alphaplant", "Betaplant", "Gammaplant", "Deltaplant", "plantedvendor",
    "PlantedTitleOne", "PlantedTitleTwo", "PlantedTitleThree", "PlantedTitleFour", "PlantedNetworkName",
    "PlantedRuleName",
};

sim::Scenario plantedBar() {
    auto scenario = classictest::fourItemBar();
    scenario.applications = {app("com.plantedvendor.Alphaplant", {item(28, "PlantedTitleOne")}),
                             app("com.plantedvendor.Betaplant", {item(28, "PlantedTitleTwo")}),
                             app("com.plantedvendor.Gammaplant", {item(28, "PlantedTitleThree")}),
                             app("com.plantedvendor.Deltaplant", {item(28, "PlantedTitleFour")})};
    auto clock = app("com.apple.controlcenter", {item(100, "Clock")});
    clock.system = true;
    scenario.applications.push_back(clock);
    return scenario;
}

constexpr const char* plantedLayout = R"([
    {"section": "alwaysHidden", "ids": [{"bundleID": "com.plantedvendor.Alphaplant", "ordinal": 0}]},
    {"section": "hidden", "ids": [{"bundleID": "com.plantedvendor.Betaplant", "ordinal": 0}]},
    {"section": "shown", "ids": [{"bundleID": "com.plantedvendor.Gammaplant", "ordinal": 0},
                                 {"bundleID": "com.plantedvendor.Deltaplant", "ordinal": 0}]}
])";

TEST(ReportPrivacy, NothingPersonalFromALiveDataFolderIsInTheBody) {
    testsupport::LoopAndFolder at;
    testsupport::SimulatedModel mac{at.loop, at.folder.path(), nullptr, "Studio", plantedBar()};
    auto& world = *mac.mac->world;
    classictest::rememberOwnItems(world);
    mac.realEngine = classic::ClassicEngine::make(testsupport::engineServices(mac.loop, world), {});
    mac.writeDataFile("layout.json", plantedLayout);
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
    at.loop.advance(rt::seconds(2));
    mac.model().move(idOf("com.plantedvendor.Deltaplant"), Section::hidden);
    at.loop.advance(rt::seconds(30));
    mac.model().activate(idOf("com.plantedvendor.Betaplant"), ClickKind::left);
    at.loop.advance(rt::seconds(5));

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
    // The Mac's own files do name them: the report is what keeps them home.
    EXPECT_NE(everything.find("com.plantedvendor"), std::string::npos);
    EXPECT_NE(everything.find("PlantedTitle"), std::string::npos);

    auto diagnostics = ReportDiagnostics::snapshot(reported, true);
    ReportProblem::Facts facts{"app.zorvel.Zorvel", "1.0", "1", "Version 15.3 (Build 24D60)", "Mac14,2"};
    auto body = ReportProblem::Builder::body("It broke.", "Zorvel", "INSTALL-1", diagnostics, facts);
    for (const auto& secret : planted) {
        auto found = body.find(secret);
        EXPECT_EQ(found, std::string::npos)
            << secret << " in: " << (found == std::string::npos ? "" : body.substr(found > 120 ? found - 120 : 0, 240));
    }
    EXPECT_NE(body.find("reconcile-log.jsonl"), std::string::npos);
    at.loop.runUntilIdle();
}

}  // namespace
}  // namespace zorvel
