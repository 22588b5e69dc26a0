#include <gtest/gtest.h>

#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngineClassic/Guards.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace zorvel::classic {
namespace {

class Running final : public platform::Workspace {
public:
    std::vector<platform::RunningApplication> apps;
    std::vector<platform::RunningApplication> runningApplications() const override { return apps; }
    std::optional<platform::RunningApplication> runningApplication(platform::ProcessId) const override {
        return {};
    }
    platform::ImageRef iconOfApplication(platform::ProcessId) const override { return nullptr; }
    std::optional<platform::RunningApplication> frontmostApplication() const override { return {}; }
    std::optional<std::filesystem::path> urlForApplication(const std::string&) const override { return {}; }
    platform::Subscription onDidLaunchApplication(ApplicationCallback) override { return {}; }
    platform::Subscription onDidTerminateApplication(ApplicationCallback) override { return {}; }
    platform::Subscription onDidActivateApplication(ApplicationCallback) override { return {}; }
};

TEST(CompetingManager, RecognisedByBundlePrefix) {
    Running workspace;
    auto app = [](std::optional<std::string> bundle) {
        platform::RunningApplication a;
        a.bundleIdentifier = std::move(bundle);
        return a;
    };
    workspace.apps = {app(std::nullopt), app("com.example.Bartender"), app("com.surteesstudios.Bartende")};
    EXPECT_FALSE(CompetingManager::isRunning(workspace));
    workspace.apps.push_back(app("com.surteesstudios.Bartender-setapp"));
    EXPECT_TRUE(CompetingManager::isRunning(workspace));
}

TEST(RevealSettle, ChecksFirstThenEveryFiftyMilliseconds) {
    rt::VirtualLoop loop;
    int checks = 0;
    EXPECT_FALSE(loop.run(waitForRevealToSettle([&] { return ++checks, false; }, 0)));
    EXPECT_EQ(checks, 1);

    const auto begun = loop.now();
    EXPECT_TRUE(
        loop.run(waitForRevealToSettle([&] { return loop.now() - begun >= rt::milliseconds(120); }, 1.5)));
    EXPECT_EQ(loop.now() - begun, rt::milliseconds(150));

    EXPECT_FALSE(loop.run(waitForRevealToSettle([] { return false; }, 1.5)));
}

}  // namespace
}  // namespace zorvel::classic
