#include <gtest/gtest.h>

#include <map>

#include "MenuBarEngine/InputIdle.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace zorvel {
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

struct IdleFixture : ::testing::Test {
    rt::VirtualLoop loop;
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>(loop);

    rt::TaskHandle<IdleWait> start(rt::Duration limit = rt::seconds(30),
                                   std::optional<rt::MonoTime> since = std::nullopt) {
        return rt::spawn(loop, waitForInputIdle(input, 1.5, limit, since));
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

TEST_F(IdleFixture, WithASinceOnlyInputLaterThanAMomentAfterItHoldsTheWaitBack) {
    input->happen(EventType::leftMouseDown);
    loop.advance(rt::seconds(0.1));
    const auto since = loop.now();
    loop.advance(rt::seconds(0.1));
    input->happen(EventType::mouseMoved);  // within 0.15 s of `since`: still the click that asked
    EXPECT_EQ(loop.run(waitForInputIdle(input, 1.5, rt::seconds(30), since)), IdleWait::idle);
    EXPECT_EQ(loop.now() - since, rt::seconds(0.1));

    loop.advance(rt::seconds(0.1));
    input->happen(EventType::keyDown);  // 0.2 s after it: the person typing
    auto typing = start(rt::seconds(30), since);
    loop.advance(rt::seconds(1.0));
    EXPECT_FALSE(typing.isFinished());
    loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(typing.isFinished());
    EXPECT_EQ(typing.get(), IdleWait::idle);
}

}  // namespace
}  // namespace zorvel
