#include <gtest/gtest.h>

#include <map>

#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngineClassic/Guards.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace zorvel::classic {
namespace {

using platform::EventType;

class ScriptedInput final : public platform::InputActivity {
public:
    explicit ScriptedInput(rt::VirtualLoop& loop) : loop_(loop) {}
    void happen(EventType type) { last_[type] = loop_.now(); }
    double secondsSinceLastEvent(platform::EventSourceStateId, EventType type) const override {
        auto found = last_.find(type);
        return found == last_.end() ? 1e9 : rt::toSeconds(loop_.now() - found->second);
    }

private:
    rt::VirtualLoop& loop_;
    std::map<EventType, rt::MonoTime> last_;
};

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

struct IdleFixture : ::testing::Test {
    rt::VirtualLoop loop;
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>(loop);

    rt::TaskHandle<IdleWait> start(rt::Duration limit = rt::seconds(30)) {
        return rt::spawn(loop, waitForInputIdle(input, 1.5, limit));
    }
};

TEST_F(IdleFixture, ReturnsAtOnceWhenAlreadyIdle) {
    const auto begun = loop.now();
    EXPECT_EQ(loop.run(waitForInputIdle(input, 1.5, rt::seconds(30))), IdleWait::idle);
    EXPECT_EQ(loop.now(), begun);
}

TEST_F(IdleFixture, KeyPressEndsAtTheFirstPollPastTheQuietTime) {
    input->happen(EventType::keyDown);
    loop.advance(rt::seconds(1.0));
    input->happen(EventType::rightMouseDragged);  // not watched
    const auto begun = loop.now();
    EXPECT_EQ(loop.run(waitForInputIdle(input, 1.5, rt::seconds(30))), IdleWait::idle);
    EXPECT_EQ(loop.now() - begun, rt::seconds(0.5));
}

TEST_F(IdleFixture, EndlessInputEndsByCancelOrLimit) {
    auto keepMoving = [&](double seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            input->happen(EventType::mouseMoved);
            loop.advance(rt::seconds(0.1));
        }
    };
    input->happen(EventType::mouseMoved);
    auto cancelled = start();
    keepMoving(3);
    EXPECT_FALSE(cancelled.isFinished());
    cancelled.cancel();
    loop.advance(rt::seconds(0.25));
    ASSERT_TRUE(cancelled.isFinished());
    EXPECT_EQ(cancelled.get(), IdleWait::cancelled);

    input->happen(EventType::mouseMoved);
    auto bounded = start(rt::seconds(10));
    keepMoving(9.9);
    EXPECT_FALSE(bounded.isFinished());
    keepMoving(0.3);
    ASSERT_TRUE(bounded.isFinished());
    EXPECT_EQ(bounded.get(), IdleWait::gaveUp);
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
