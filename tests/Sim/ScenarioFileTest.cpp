#include "SimFixture.hpp"

#include <gmock/gmock.h>

#include "Runtime/Files.hpp"
#include "Sim/BarReport.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/ScenarioFile.hpp"

namespace simtest {
namespace {

using sim::ScenarioFile;

class ScenarioFileTest : public SimTest {};

TEST_F(ScenarioFileTest, TheDefaultMacIsANotchedLaptopWithAboutFifteenThirdPartyItems) {
    start(sim::defaultScenario());
    auto screen = world->screens()->screens().at(0);
    EXPECT_EQ(screen.frame, platform::Rect::make(0, 0, 1512, 982));
    EXPECT_TRUE(screen.auxiliaryTopLeftArea && screen.auxiliaryTopRightArea);
    int thirdParty = 0;
    for (const auto& placed : world->menuBar().placedItems()) thirdParty += placed.system ? 0 : 1;
    EXPECT_GE(thirdParty, 14);
    EXPECT_LE(thirdParty, 18);
    EXPECT_TRUE(world->workspace()->urlForApplication("com.hegenberg.BetterTouchTool"));
    EXPECT_FALSE(world->applications().pidOf("com.hegenberg.BetterTouchTool"));
}

TEST_F(ScenarioFileTest, TheDefaultScenarioSurvivesARoundTripThroughItsFile) {
    auto scenario = sim::defaultScenario();
    scenario.menuBar.seatingDelay = std::nullopt;
    scenario.faults.captureLatency = rt::seconds(0.5);
    scenario.faults.captureGrantedOnRequest = true;
    scenario.faults.activationRefused = true;
    scenario.applications[1].items[0].policy = sim::DragPolicy{sim::DragPolicy::Kind::slowGesture, rt::seconds(0.25)};
    scenario.applications[2].items[0].length = platform::squareStatusItemLength;
    scenario.thisProcess.osVersion = {14, 7, 2};
    scenario.script = {
        {0.5, sim::ScriptStep::Click{{10, 20}, platform::MouseButton::right, platform::eventFlags::alternate}},
        {1, sim::ScriptStep::CommandDrag{{1, 2}, {3, 4}, 0.2}},
        {2, sim::ScriptStep::SetItemLength{"com.getdropbox.dropbox", 0, 40}},
        {3, sim::ScriptStep::AddDisplay{sim::DisplaySpec{}}},
        {4, sim::ScriptStep::SetCaptureAllowed{false}},
        {0, sim::ScriptStep::Quit{"com.getdropbox.dropbox"}, sim::Moment::dragStarts},
        {5, sim::ScriptStep::SetTrusted{false}, sim::Moment::scanBegins},
        {6, sim::ScriptStep::SetAgentFaults{[] {
             sim::AgentFaults f;
             f.lostApplications = {{2, {"com.getdropbox.dropbox"}}};
             return f;
         }()}},
        {7, sim::ScriptStep::RestartMenuBarAgent{}},
    };
    scenario.faults.agent.leakedCells = {{1, 2}};
    scenario.faults.agent.unplannedChevron = {2};
    scenario.faults.agent.missingItems = {{2, {"zorvel-hidden-wide-v1"}}};
    scenario.faults.agent.barOffset = {{1, -12.5}};
    scenario.faults.agent.reportedTwice = {1};
    scenario.faults.agent.disagreeingBar = {2};
    scenario.faults.agent.restartTakes = rt::seconds(3);
    scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] = {sim::DragPolicy::Kind::slowGesture, rt::seconds(0.2)};
    scenario.power = sim::PowerSpec{42, true, true};
    scenario.wifi = sim::WiFiSpec{"Home", {"Home", "Office"}, platform::LocationAuthorizationStatus::denied};
    scenario.focus = sim::FocusSpec{true, platform::FocusAuthorizationStatus::authorized};
    scenario.iCloud = sim::ICloudSpec{false, {{"zorvel.settings.v1", R"({"format":"zorvel-sync-v1"})"}, {"note", "plain"}}};
    scenario.stored.files["layout.json"] = rt::json::Value::array();
    scenario.stored.files["settings.json"] = {{"autoRehideSeconds", 5}};
    scenario.stored.rememberedPositions["zorvel-icon-v2"] = 255;
    auto path = root.path() / "scenario.json";
    rt::files::writeAtomically(path, ScenarioFile::write(scenario));
    EXPECT_EQ(ScenarioFile::load(path), scenario);

    auto plain = sim::defaultScenario();
    EXPECT_EQ(ScenarioFile::parse(ScenarioFile::write(plain)), plain);
}

struct BadInput {
    const char* name;
    const char* json;
    const char* message;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadScenarioTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadScenarioTest, NamesTheKeyAndWhatWasExpected) {
    const auto& c = GetParam();
    try {
        ScenarioFile::parse(c.json);
        FAIL() << "parsed";
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
}


INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarioTest,
    ::testing::Values(
        BadInput{"notJson", "{", "parse"},
        BadInput{"noDisplays", R"({"applications": []})", "missing required key \"displays\""},
        BadInput{"emptyDisplays", R"({"displays": []})", "displays: expected at least one display"},
        BadInput{"unknownTopKey",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}], "dispalys": 1})",
                 "unknown key \"dispalys\""},
        BadInput{"wrongType", R"({"displays": [{"id": "one", "frame": {}}]})", "displays[0].id: expected an integer"},
        BadInput{"badFrame", R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 0, "height": 5}}]})",
                 "displays[0].frame: expected a positive width and height"},
        BadInput{"unknownPolicy",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": 20, "policy": "fast"}]}]})",
                 "applications[0].items[0].policy: expected one of \"normal\", \"neverMovable\", \"slowGesture\", "
                 "\"snapsBack\" but found \"fast\""},
        BadInput{"agentFaultOfNoDisplay",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "faults": {"agent": {"displays": [{"leakedCells": 1}]}}})",
                 "faults.agent.displays[0]: missing required key \"display\""},
        BadInput{"itemWithoutLength",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{}]}]})",
                 "applications[0].items[0]: missing required key \"length\""},
        BadInput{"badLength",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": "wide"}]}]})",
                 "applications[0].items[0].length: expected a length in points (0 to 100000), \"square\" or "
                 "\"variable\""},
        BadInput{"badColour",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "iconColor": "red"}]})",
                 "applications[0].iconColor: expected a colour"},
        BadInput{"nameless",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"running": true}]})",
                 "applications[0]: an application needs a \"bundleIdentifier\" or a \"name\""},
        BadInput{"runningNotInstalled",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "installed": false}]})",
                 "a running application must be installed"},
        BadInput{"unknownAction",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": 1, "action": "dance"}]})",
                 "script[0].action: expected one of \"moveMouse\""},
        BadInput{"actionKeyOfAnotherAction",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": 1, "action": "launch", "app": "A", "x": 3}]})",
                 "script[0]: unknown key \"x\" for the action \"launch\""},
        BadInput{"unknownApplication",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": 20}]}],
                     "script": [{"at": 1, "action": "quit", "app": "B"}]})",
                 "script[0].app: no application \"B\" in this scenario"},
        BadInput{"unknownItem",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": 20}]}],
                     "script": [{"at": 1, "action": "setItemLength", "app": "A", "item": 1, "length": 5}]})",
                 "script[0].item: the application has 1 items"},
        BadInput{"negativeTime",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": -1, "action": "scroll"}]})",
                 "script[0].at: expected a number of seconds from 0 to 1000000"},
        BadInput{"timeBeyondTheClock",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": 1e10, "action": "scroll"}]})",
                 "script[0].at: expected a number of seconds from 0 to 1000000"},
        BadInput{"hugeDuration",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}], "duration": 1e300})",
                 "duration: expected a number of seconds from 0 to 1000000"},
        BadInput{"hugeHold",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": 20, "minimumHold": 2e9}]}]})",
                 "applications[0].items[0].minimumHold: expected a number of seconds from 0 to 1000000"},
        BadInput{"stepWithoutTimeOrMoment",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"action": "scroll"}]})",
                 "script[0]: missing required key \"at\""},
        BadInput{"unknownMoment",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"when": "lunch", "action": "scroll"}]})",
                 "script[0].when: expected one of \"dragStarts\", \"scanBegins\" but found \"lunch\""},
        BadInput{"batteryOverFull",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "power": {"battery": 150}})",
                 "power.battery: expected a percentage from 0 to 100"},
        BadInput{"unknownStore",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "zorvel": {"layuot": []}})",
                 "zorvel: unknown key \"layuot\""},
        BadInput{"hugeWidth", R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1e308, "height": 5}}]})",
                 "displays[0].frame.width: expected a number of points from -100000 to 100000"},
        BadInput{"hugeLength",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "applications": [{"name": "A", "items": [{"length": 1e300}]}]})",
                 "applications[0].items[0].length: expected a length in points (0 to 100000)"},
        BadInput{"hugeClick",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": 1, "action": "click", "x": -1e200, "y": 3}]})",
                 "script[0].x: expected a number of points from -100000 to 100000"},
        BadInput{"unknownMainDisplay",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}], "mainDisplay": 7})",
                 "mainDisplay: no display 7 in this scenario"},
        BadInput{"scriptNamesAnUnknownDisplay",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "script": [{"at": 1, "action": "setMainDisplay", "id": 5}]})",
                 "script[0].id: no display 5 in this scenario"},
        BadInput{"badSeatingDelay",
                 R"({"displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1, "height": 1}}],
                     "menuBar": {"seatingDelay": "soon"}})",
                 "menuBar.seatingDelay: expected a number of seconds or \"never\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioFileTest, AFileThatCannotBeReadIsNamed) {
    try {
        ScenarioFile::load(root.path() / "missing.json");
        FAIL();
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("missing.json: the file cannot be read"));
    }
    rt::files::writeAtomically(root.path() / "bad.json", std::string(R"({"displays": 3})"));
    try {
        ScenarioFile::load(root.path() / "bad.json");
        FAIL();
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("bad.json: displays: expected an array"));
    }
    try {
        ScenarioFile::load(root.path());
        FAIL();
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("a folder, not a scenario file"));
    }
    // A file whose size the system does not tell is read only up to the limit.
    try {
        ScenarioFile::load("/dev/zero");
        FAIL();
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("/dev/zero: a scenario file has at most 8388608 bytes"));
    }
    // Refused by its size alone: the text is never read.
    rt::files::writeAtomically(root.path() / "huge.json", std::string(ScenarioFile::maxFileBytes + 1, ' '));
    try {
        ScenarioFile::load(root.path() / "huge.json");
        FAIL();
    } catch (const sim::ScenarioError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("a scenario file has at most 8388608"));
    }
}

TEST_F(ScenarioFileTest, TheBarReportListsEveryItemLeftToRightWithItsState) {
    auto scenario = smallMac();
    scenario.displays[0].notch = sim::DisplaySpec::Notch{885, 890};
    start(scenario);
    auto report = sim::BarReport::text(*world);
    auto a = report.find("  860.0    20.0  visible");
    auto b = report.find("  880.0    30.0  in the notch");
    auto system = report.find("  950.0    50.0  visible          controlcenter");
    EXPECT_NE(a, std::string::npos) << report;
    EXPECT_NE(b, std::string::npos) << report;
    EXPECT_NE(system, std::string::npos) << report;
    EXPECT_LT(a, b);
    EXPECT_LT(b, system);
}

}  // namespace
}  // namespace simtest
