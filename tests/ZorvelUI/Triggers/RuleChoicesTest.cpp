#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Triggers/RuleChoices.hpp"

namespace zorvel {
namespace {

using testsupport::item;

// The simulated Mac's workspace, listing its first running application a second time (two copies of one
// application).
class TwoCopiesWorkspace final : public platform::Workspace {
public:
    explicit TwoCopiesWorkspace(platform::Workspace& inner) : inner_(inner) {}
    std::vector<platform::RunningApplication> runningApplications() const override {
        auto running = inner_.runningApplications();
        for (auto app : running)
            if (app.activationPolicy == platform::ActivationPolicy::regular) {
                app.processIdentifier += 1000;
                running.push_back(app);
                break;
            }
        return running;
    }
    std::optional<platform::RunningApplication> runningApplication(platform::ProcessId pid) const override {
        return inner_.runningApplication(pid);
    }
    platform::ImageRef iconOfApplication(platform::ProcessId pid) const override { return inner_.iconOfApplication(pid); }
    std::optional<platform::RunningApplication> frontmostApplication() const override {
        return inner_.frontmostApplication();
    }
    std::optional<std::filesystem::path> urlForApplication(const std::string& bundleID) const override {
        return inner_.urlForApplication(bundleID);
    }
    platform::Subscription onDidLaunchApplication(ApplicationCallback callback) override {
        return inner_.onDidLaunchApplication(std::move(callback));
    }
    platform::Subscription onDidTerminateApplication(ApplicationCallback callback) override {
        return inner_.onDidTerminateApplication(std::move(callback));
    }
    platform::Subscription onDidActivateApplication(ApplicationCallback callback) override {
        return inner_.onDidActivateApplication(std::move(callback));
    }

private:
    platform::Workspace& inner_;
};

class RuleChoicesTest : public ::testing::Test {
protected:
    RuleChoicesTest() : mac(sim::Mac::create(loop, folder.path() / "home", emptyMac())) {}

    static sim::Scenario emptyMac() {
        sim::Scenario scenario;
        auto app = [](std::string id, std::string name, platform::ActivationPolicy policy, bool running = true) {
            sim::ApplicationSpec blueprint;
            blueprint.bundleIdentifier = std::move(id);
            blueprint.name = std::move(name);
            blueprint.activationPolicy = policy;
            blueprint.running = running;
            return blueprint;
        };
        using P = platform::ActivationPolicy;
        scenario.applications = {app("com.b.zeta", "zeta", P::regular), app("com.a.alpha", "Alpha", P::regular),
                                 app("com.c.agent", "Agent Helper", P::accessory),
                                 app("com.d.ALPHA", "alpha", P::regular),
                                 app("com.e.sleeper", "Sleeper", P::regular, false)};
        return scenario;
    }
    std::vector<std::pair<std::string, std::string>> apps(const platform::Workspace& workspace, const std::string& bundleID) {
        std::vector<std::pair<std::string, std::string>> listed;
        for (const auto& choice : RuleChoices::apps(workspace, mac->workspaceIcons.get(), bundleID, order))
            listed.emplace_back(choice.bundleID, choice.name);
        return listed;
    }
    using Listed = std::vector<std::pair<std::string, std::string>>;

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    std::shared_ptr<sim::Mac> mac;
    LocalizedOrder order{"en_US"};
};

TEST_F(RuleChoicesTest, AppsAreTheRunningDockAppsOnceEachSortedByNameKeepingTiesInOrder) {
    auto& workspace = *mac->world->workspace();
    TwoCopiesWorkspace twoCopies(workspace);
    auto listed = apps(twoCopies, "");
    // Zorvel itself runs too; leave it out of the comparison.
    std::erase_if(listed, [](const auto& entry) { return entry.first.find("zorvel") != std::string::npos ||
                                                         entry.first.find("Zorvel") != std::string::npos; });
    EXPECT_EQ(listed, (Listed{{"com.a.alpha", "Alpha"}, {"com.d.ALPHA", "alpha"}, {"com.b.zeta", "zeta"}}));

    const auto withAgent = apps(workspace, "com.c.agent");
    EXPECT_EQ(std::ranges::count(withAgent, std::pair<std::string, std::string>{"com.c.agent", "Agent Helper"}), 1);
    const auto withSleeper = apps(workspace, "com.e.sleeper");
    EXPECT_EQ(std::ranges::count(withSleeper, std::pair<std::string, std::string>{"com.e.sleeper", "Sleeper"}), 1);

    const auto unknown = RuleChoices::apps(workspace, mac->workspaceIcons.get(), "com.nobody", order);
    auto entry = std::ranges::find(unknown, std::string("com.nobody"), &RuleChoices::AppChoice::bundleID);
    ASSERT_NE(entry, unknown.end());
    EXPECT_EQ(entry->name, "com.nobody");
    EXPECT_FALSE(entry->icon);
}

TEST_F(RuleChoicesTest, NetworksPutTheCurrentOneFirstAndASeededOneLast) {
    const std::vector<std::string> known{"Home", "Office", "Cafe"};
    EXPECT_EQ(RuleChoices::networks(known, std::nullopt), known);
    EXPECT_EQ(RuleChoices::networks(known, "Office"), (std::vector<std::string>{"Office", "Home", "Cafe"}));
    EXPECT_EQ(RuleChoices::networks(known, "Train"), (std::vector<std::string>{"Train", "Home", "Office", "Cafe"}));

    using O = RuleChoices::NetworkOption;
    const auto options = RuleChoices::networkOptions(RuleChoices::networks(known, "Train"), "Old Flat", "Train");
    EXPECT_EQ(options, (std::vector<O>{{"Train", "Train (connected)"},
                                       {"Home", "Home"},
                                       {"Office", "Office"},
                                       {"Cafe", "Cafe"},
                                       {"Old Flat", "Old Flat"}}));
    EXPECT_EQ(RuleChoices::networkOptions(known, "Home", std::nullopt).size(), 3u);
    EXPECT_TRUE(RuleChoices::networkOptions({}, "", std::nullopt).empty());
}

TEST_F(RuleChoicesTest, ItemsLeaveOutTheSystemsOwnAndSortByLabel) {
    const std::vector<MenuBarItem> bar{
        item("com.apple.controlcenter.wifi", "Control Center", "Sound"),
        item("com.apple.systemuiserver", "SystemUIServer", "Time Machine"),
        item("com.apple.Spotlight", "Spotlight"),
        item("com.apple.Siri", "Siri"),
        item("com.surteesstudios.Bartender-5", "Bartender"),
        item("com.x.clock", "Clocky", "CLOCK"),
        item("com.x.wifi", "Net", "Wi-Fi"),
        item("com.x.power", "Power", "My Battery Level"),
        item("com.x.zed", "Zed"),
        item("com.x.echo", "echo", ""),
        item("com.x.beta", "Beta", "Echo", 1),
        item("com.x.able", "Able"),
    };
    std::vector<std::string> offered;
    for (const auto& entry : RuleChoices::items(bar, order)) offered.push_back(entry.id.bundleID);
    EXPECT_EQ(offered, (std::vector<std::string>{"com.x.able", "com.x.echo", "com.x.beta", "com.x.zed"}));
}

}  // namespace
}  // namespace zorvel
