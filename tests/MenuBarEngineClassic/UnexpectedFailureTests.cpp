#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineOnSim.hpp"
#include "Runtime/Spawn.hpp"
#include "Sim/SystemLog.hpp"

namespace zorvel::classic {
namespace {

using testing::EngineOnSim;
using ::testing::HasSubstr;

// The simulated Mac's input, passed through, but the drag event picked fails as a broken event tap would;
// every event posted is recorded.
class FailingEvents final : public platform::Events {
public:
    explicit FailingEvents(std::shared_ptr<platform::Events> inner) : inner_(std::move(inner)) {}

    std::optional<platform::EventSource> createSource(platform::EventSourceStateId state) override {
        return inner_->createSource(state);
    }
    std::optional<platform::Event> createMouseEvent(std::optional<platform::EventSource> source,
                                                    platform::EventType type, platform::Point location,
                                                    platform::MouseButton button) override {
        return inner_->createMouseEvent(source, type, location, button);
    }
    std::optional<platform::Event> createKeyboardEvent(std::optional<platform::EventSource> source,
                                                       platform::KeyCode key, bool keyDown) override {
        return inner_->createKeyboardEvent(source, key, keyDown);
    }
    void post(platform::EventTap tap, const platform::Event& event) override {
        if (event.type == platform::EventType::leftMouseDragged && --dragsBeforeFailure == 0)
            throw std::runtime_error("the event tap went away");
        posted.push_back(event);
        inner_->post(tap, event);
    }

    int dragsBeforeFailure = 0;  // 0: never fails
    std::vector<platform::Event> posted;

private:
    std::shared_ptr<platform::Events> inner_;
};

// The simulated Mac's Accessibility, passed through unless `failing`: then every read of an application
// throws.
class FailingAccessibility final : public platform::Accessibility {
public:
    explicit FailingAccessibility(std::shared_ptr<platform::Accessibility> inner)
        : inner_(std::move(inner)) {}

    bool isProcessTrusted() const override { return inner_->isProcessTrusted(); }
    bool isProcessTrustedWithPrompt(bool prompt) override {
        return inner_->isProcessTrustedWithPrompt(prompt);
    }
    platform::AXElementRef applicationElement(platform::ProcessId pid) override {
        if (failing) throw std::runtime_error("the accessibility server stopped answering");
        return inner_->applicationElement(pid);
    }
    platform::AXElementRef systemWideElement() override { return inner_->systemWideElement(); }

    bool failing = false;

private:
    std::shared_ptr<platform::Accessibility> inner_;
};

TEST(UnexpectedFailures, ARunThatThrowsMidDragGivesEverythingBackAndTheErrorReachesItsCaller) {
    std::shared_ptr<FailingEvents> events;
    EngineOnSim mac({"com.f", "com.c", "com.e", "com.a", "com.d", "com.b"}, 2, 2, {},
                    [&](EngineServices& services) {
                        events = std::make_shared<FailingEvents>(services.events);
                        services.events = events;
                    });
    mac.start(EngineOnSim::layout({"com.d", "com.e", "com.f"}, {"com.b", "com.c"}, {"com.a"}));
    mac.world->input().setCursor({700, 500});
    events->dragsBeforeFailure = 3;

    EXPECT_THROW(mac.run(mac.engine->reconcileMenuBar("sort-my-bar")), std::runtime_error);

    EXPECT_FALSE(mac.engine->reconcileInFlight());
    const auto& input = mac.world->input();
    EXPECT_EQ(input.hideCount(), 0);
    EXPECT_TRUE(input.associated());
    EXPECT_FALSE(input.commandKeyDown());
    EXPECT_EQ(input.cursor(), (platform::Point{700, 500}));
    // The drag stopped with the button down; the run's end let it go.
    ASSERT_GE(events->posted.size(), 2u);
    const auto& mouseUp = events->posted[events->posted.size() - 2];
    const auto& keyUp = events->posted.back();
    EXPECT_EQ(mouseUp.type, platform::EventType::leftMouseUp);
    EXPECT_EQ(keyUp.type, platform::EventType::keyUp);
    EXPECT_EQ(keyUp.keyCode, platform::keyCodes::command);

    // The next run is not blocked by the one that failed.
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(mac.bar(), (std::vector<std::string>{"com.a", "|", "com.b", "com.c", "||", "com.d", "com.e",
                                                   "com.f", "@"}));
}

TEST(UnexpectedFailures, LoopsAndFollowUpsLogWhatTheyDidNotExpectWithWhereAndGoOn) {
    std::shared_ptr<FailingAccessibility> accessibility;
    auto log = std::make_shared<sim::SystemLog>();
    EngineOnSim mac({"com.a", "com.b"}, 1, 1, {}, [&](EngineServices& services) {
        accessibility = std::make_shared<FailingAccessibility>(services.accessibility);
        services.accessibility = accessibility;
        services.systemLog = log;
    });
    mac.start(EngineOnSim::layout({"com.a"}, {"com.b"}, {}));
    accessibility->failing = true;

    // A launch's debounced refresh, then the 30 s poll (started by start()), each fail in their scan.
    auto launched = EngineOnSim::application("com.new");
    launched.running = false;
    mac.world->applications().add(launched);
    mac.world->applications().launch("com.new");
    mac.loop.advance(rt::seconds(31));
    const auto lines = log->lines();
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    for (const auto& [line, where] :
         {std::pair{lines[0], "scheduleRefresh"}, std::pair{lines[1], "ClassicEngine::start"}}) {
        EXPECT_THAT(line, HasSubstr("Zorvel: unexpected error in")) << line;
        EXPECT_THAT(line, HasSubstr(where)) << line;
        EXPECT_THAT(line, HasSubstr("ClassicEngine.cpp:")) << line;
        EXPECT_THAT(line, HasSubstr("the accessibility server stopped answering")) << line;
    }

    // The poll went on: once Accessibility answers again, its next turn finds the new item.
    accessibility->failing = false;
    mac.loop.advance(rt::seconds(30));
    EXPECT_EQ(log->lines().size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(mac.engine->lastItems(),
                                    [](const MenuBarItem& item) { return item.id.bundleID == "com.new"; }));
}

}  // namespace
}  // namespace zorvel::classic
