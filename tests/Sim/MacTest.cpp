#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

TEST(Mac, TwoMacsOnOneAccountShareItsCloudAndKeepTheirOwnHomes) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder homeA, homeB;
    auto first = sim::Mac::create(loop, homeA.path(), sim::defaultScenario());
    auto second = sim::Mac::create(loop, homeB.path(), sim::defaultScenario(), {.cloud = first->cloud});
    EXPECT_EQ(first->cloud, second->cloud);
    EXPECT_NE(first->cloudStore, second->cloudStore);
    EXPECT_EQ(first->world->fileRoot(), homeA.path());
    EXPECT_EQ(second->world->fileRoot(), homeB.path());
    EXPECT_FALSE(first->world->applications().all().empty());
}

TEST(Mac, AConfirmedLogOutStartsANewLoginSessionInWhichTheStoredSpacingShowsAndLastsAcrossRestarts) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto loginWindowStart = [](const sim::Mac& mac) {
        const auto processes = mac.processTable->allProcesses();
        for (const auto& process : *processes)
            if (process.commandName == "loginwindow") return std::pair(process.startSeconds, process.startMicroseconds);
        return std::pair<std::int64_t, std::int32_t>(-1, -1);
    };
    auto mac = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    const double gapBefore = mac->world->menuBar().itemGap();
    const auto firstSession = loginWindowStart(*mac);
    EXPECT_NE(firstSession.first, -1);

    mac->globalPreferences->setValue("NSStatusItemSpacing", rt::json::Value(24));
    mac->globalPreferences->synchronize();
    EXPECT_EQ(mac->world->menuBar().itemGap(), gapBefore);
    // A Mac started again on the home is still in the same session.
    EXPECT_EQ(loginWindowStart(*sim::Mac::create(loop, home.path(), sim::defaultScenario())), firstSession);

    loop.advance(rt::seconds(60));
    bool answered = false;
    mac->appleEvents->runScript(R"(tell application "loginwindow" to «event aevtlogo»)",
                                [&](platform::AppleScriptOutcome) { answered = true; });
    loop.runUntil([&] { return answered; }, rt::seconds(10));
    EXPECT_TRUE(mac->appleEvents->loggedOut());
    EXPECT_EQ(mac->world->menuBar().itemGap(), gapBefore + 8);
    const auto secondSession = loginWindowStart(*mac);
    EXPECT_GT(secondSession, firstSession);

    auto restarted = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    EXPECT_EQ(restarted->world->menuBar().itemGap(), gapBefore + 8);
    EXPECT_EQ(loginWindowStart(*restarted), secondSession);
}

// The Mac keeps what the person answered the app's prompts and what they set in System Settings: a Mac started
// again on the home answers the same, so it does not ask again.
TEST(Mac, ThePermissionsThePersonGaveTheAppLastAcrossRestartsOnItsHome) {
    using Location = platform::LocationAuthorizationStatus;
    using Focus = platform::FocusAuthorizationStatus;
    using Notifications = platform::NotificationAuthorizationStatus;
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto mac = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    mac->location->requestAlwaysAuthorization();
    mac->focus->requestAuthorization([](Focus) {});
    mac->notificationCenter->requestAuthorization({.alert = true}, [](bool, std::optional<platform::NotificationError>) {});
    loop.runUntilIdle();

    auto restarted = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    EXPECT_EQ(restarted->location->authorizationStatus(), Location::authorizedAlways);
    EXPECT_EQ(restarted->focus->authorizationStatus(), Focus::authorized);
    EXPECT_EQ(restarted->notificationCenter->settings().authorizationStatus, Notifications::authorized);
    EXPECT_EQ(restarted->notificationCenter->settings().alertStyle, platform::NotificationAlertStyle::banner);

    restarted->location->changeInSystemSettings(Location::denied);
    restarted->focus->setAuthorizationStatus(Focus::restricted);
    auto settings = restarted->notificationCenter->settings();
    settings.alertStyle = platform::NotificationAlertStyle::none;
    restarted->notificationCenter->setSettings(settings);
    loop.runUntilIdle();
    auto again = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    EXPECT_EQ(again->location->authorizationStatus(), Location::denied);
    EXPECT_EQ(again->focus->authorizationStatus(), Focus::restricted);
    EXPECT_EQ(again->notificationCenter->settings().alertStyle, platform::NotificationAlertStyle::none);
}

// A home that holds no answer, or a file that cannot be read, leaves the scenario's answers; the unreadable file is
// set aside, not lost.
TEST(Mac, WithoutAReadableRecordOfThePermissionsTheScenariosStand) {
    rt::VirtualLoop loop;
    auto scenario = sim::defaultScenario();
    scenario.focus = sim::FocusSpec{false, platform::FocusAuthorizationStatus::denied};
    const auto file = std::filesystem::path("Library/Application Support/com.apple.TCC/permissions.json");
    for (const char* held : {"", "{\"focus\": \"authorized\", \"location\": \"sometimes\"}", "not json"}) {
        SCOPED_TRACE(held);
        testsupport::TemporaryFolder home;
        std::filesystem::create_directories(home.path() / file.parent_path());
        if (*held) rt::files::writeAtomically(home.path() / file, held);
        auto mac = sim::Mac::create(loop, home.path(), scenario);
        EXPECT_EQ(mac->focus->authorizationStatus(), platform::FocusAuthorizationStatus::denied);
        if (*held) {
            EXPECT_EQ(rt::files::read(home.path() / file.parent_path() / "permissions.json.unreadable"), held);
        }
    }
}

TEST(Mac, AScenarioCanRefuseThisAppsActivation) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto scenario = sim::defaultScenario();
    scenario.faults.activationRefused = true;
    auto mac = sim::Mac::create(loop, home.path(), scenario);
    mac->application->activate();
    EXPECT_EQ(mac->application->activations(), 1);
    EXPECT_FALSE(mac->application->isActive());

    auto willing = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    willing->application->activate();
    EXPECT_TRUE(willing->application->isActive());
}

TEST(Mac, AScenarioSetsPowerWiFiFocusICloudAndTheAppsStoredState) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto scenario = sim::defaultScenario();
    scenario.power = sim::PowerSpec{20, false, true};
    scenario.wifi = sim::WiFiSpec{"Office", {"Home", "Office"}, platform::LocationAuthorizationStatus::authorizedAlways};
    scenario.focus = sim::FocusSpec{true, platform::FocusAuthorizationStatus::authorized};
    scenario.iCloud = sim::ICloudSpec{true, {{"zorvel.settings.v1", "{}"}}};
    scenario.stored.files["layout.json"] = rt::json::Value::array();
    scenario.stored.rememberedPositions["zorvel-icon-v2"] = 300;
    auto mac = sim::Mac::create(loop, home.path(), scenario);

    auto power = mac->powerSources->copyInfo();
    ASSERT_TRUE(power);
    EXPECT_EQ(power->providingPowerSourceType, "Battery Power");
    EXPECT_EQ(power->sources.at(0)["Current Capacity"], 20);
    EXPECT_EQ(mac->wifi->defaultInterface()->ssid(), "Office");
    EXPECT_EQ(mac->focus->isFocused(), true);
    EXPECT_EQ(mac->focus->authorizationStatus(), platform::FocusAuthorizationStatus::authorized);
    EXPECT_EQ(mac->cloudStore->data("zorvel.settings.v1"), "{}");
    EXPECT_EQ(rt::files::read(home.path() / "Library/Application Support/Zorvel/layout.json"), "[]");

    // The app's icon comes back at its remembered place: right of the nearest item whose right edge lies at
    // least 300 points from the bar's end.
    auto icon = mac->world->statusBar()->statusItem(platform::squareStatusItemLength);
    icon->setAutosaveName("zorvel-icon-v2");
    loop.advance(rt::seconds(1));
    const double end = mac->world->displays().mainDisplay()->frame.maxX();
    const auto placed = mac->world->menuBar().placedItems();
    auto at = std::ranges::find_if(placed, [&](const sim::PlacedItem& p) {
        return p.frame.maxX() == icon->button()->window()->frame.maxX();
    });
    ASSERT_TRUE(at != placed.begin() && at != placed.end() && at + 1 != placed.end());
    EXPECT_GE(end - (at - 1)->frame.maxX(), 300);
    EXPECT_LT(end - (at + 1)->frame.maxX(), 300);
}

// Items without autosave names of their own are saved as "Item-0" and so on, and an item's place is saved
// when its application quits: a relaunched application's items come back where they were, not at the left.
TEST(Mac, ARelaunchedApplicationsItemsComeBackAtTheirPlaces) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto mac = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    loop.advance(rt::seconds(1));
    auto& world = *mac->world;
    auto placeOf = [&](const std::string& bundle) -> std::optional<double> {
        auto pid = world.applications().pidOf(bundle);
        for (const auto& placed : world.menuBar().placedItems())
            if (pid && placed.owner == *pid) return placed.frame.maxX();
        return std::nullopt;
    };
    const auto before = placeOf("org.pqrs.Karabiner-Menu");
    ASSERT_TRUE(before);
    world.applications().quit("org.pqrs.Karabiner-Menu");
    loop.advance(rt::seconds(1));
    world.applications().launch("org.pqrs.Karabiner-Menu");
    loop.advance(rt::seconds(2));
    EXPECT_EQ(placeOf("org.pqrs.Karabiner-Menu"), before);
}

// An application with several unnamed items gets each back at its own place, whichever of them stood on the
// right, though they go away one by one when it quits and are seated one by one when it comes back.
TEST(Mac, ARelaunchedApplicationsUnnamedItemsComeBackUnswapped) {
    const std::string bundle = "org.pqrs.Karabiner-Menu";
    for (bool swappedByADrag : {false, true}) {
        SCOPED_TRACE(swappedByADrag ? "after a drag" : "as launched");
        rt::VirtualLoop loop;
        testsupport::TemporaryFolder home;
        auto scenario = sim::defaultScenario();
        auto karabiner = std::ranges::find(scenario.applications, std::optional(bundle),
                                           &sim::ApplicationSpec::bundleIdentifier);
        ASSERT_NE(karabiner, scenario.applications.end());
        karabiner->items = {karabiner->items.at(0), karabiner->items.at(0)};
        karabiner->items[1].length = 18;
        auto mac = sim::Mac::create(loop, home.path(), scenario);
        loop.advance(rt::seconds(1));
        auto& world = *mac->world;
        auto& bar = world.menuBar();
        // The right edges of the application's items by their lengths, which tell them apart.
        auto places = [&] {
            std::map<double, double> byLength;
            auto pid = world.applications().pidOf(bundle);
            for (const auto& placed : bar.placedItems())
                if (pid && placed.owner == *pid) byLength[placed.frame.width()] = placed.frame.maxX();
            return byLength;
        };
        if (swappedByADrag) {
            auto pid = world.applications().pidOf(bundle);
            ASSERT_TRUE(pid);
            auto left = bar.placed(bar.itemsOf(*pid).at(0));
            auto right = bar.placed(bar.itemsOf(*pid).at(1));
            ASSERT_TRUE(left && right);
            if (left->frame.maxX() > right->frame.maxX()) std::swap(left, right);
            bar.moveItem(left->id, {right->frame.maxX() - 1, left->globalFrame.midY()});
            ASSERT_GT(bar.placed(left->id)->frame.maxX(), bar.placed(right->id)->frame.maxX());
        }
        const auto before = places();
        ASSERT_EQ(before.size(), 2u);
        world.applications().quit(bundle);
        loop.advance(rt::seconds(1));
        world.applications().launch(bundle);
        loop.advance(rt::seconds(2));
        EXPECT_EQ(places(), before);
    }
}

}  // namespace
