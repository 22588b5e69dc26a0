#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/Runtime.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace {

rt::Task<int> answer() { co_return 42; }

rt::Task<int> addLater(int a, int b) {
    co_await rt::sleep(rt::seconds(1));
    co_return a + b;
}

rt::Task<void> failAfter(double seconds) {
    co_await rt::sleep(rt::seconds(seconds));
    throw std::runtime_error("boom");
}

rt::Task<std::string> catchIt() {
    try {
        co_await failAfter(0.5);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST(Task, AwaitingChainsValuesAndPropagatesExceptions) {
    rt::VirtualLoop loop;
    EXPECT_EQ(loop.run(answer()), 42);
    EXPECT_EQ(loop.run(addLater(2, 3)), 5);
    EXPECT_EQ(loop.run(catchIt()), "caught boom");
    EXPECT_THROW(loop.run(failAfter(1)), std::runtime_error);
}

TEST(Task, IsLazyUntilSpawnedAndSpawnStartsAtTheNextTurn) {
    rt::VirtualLoop loop;
    bool ran = false;
    auto body = [](bool* flag) -> rt::Task<void> {
        *flag = true;
        co_return;
    };
    auto task = body(&ran);
    EXPECT_FALSE(ran);
    auto handle = rt::spawn(loop, std::move(task));
    EXPECT_FALSE(ran);
    loop.runUntilIdle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handle.isFinished());
}

TEST(Task, ManyAwaitsThatFinishAtOnceDoNotGrowTheStack) {
    struct Loop {
        static rt::Task<long> sum(int n) {
            long total = 0;
            for (int i = 0; i < n; ++i) total += co_await answer();
            co_return total;
        }
        static rt::Task<int> depth(int n) {
            if (n == 0) co_return 0;
            int below = co_await depth(n - 1);
            co_return below + 1;
        }
    };
    rt::VirtualLoop loop;
    EXPECT_EQ(loop.run(Loop::sum(200000)), 42L * 200000);
    EXPECT_EQ(loop.run(Loop::depth(500)), 500);
}

TEST(Loop, WorkAtEqualTimesRunsInPostingOrder) {
    rt::VirtualLoop loop;
    std::vector<int> order;
    loop.schedule(rt::seconds(2), [&] { order.push_back(3); });
    loop.schedule(rt::seconds(1), [&] { order.push_back(1); });
    loop.schedule(rt::seconds(1), [&] { order.push_back(2); });
    loop.schedule(rt::seconds(2), [&] { order.push_back(4); });
    auto cancelled = loop.schedule(rt::seconds(1), [&] { order.push_back(99); });
    loop.cancelTimer(cancelled);
    loop.advance(rt::seconds(1.5));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    loop.advance(rt::seconds(1));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(loop.now().time_since_epoch(), rt::seconds(2.5));
}

TEST(Loop, RunUntilStopsAtThePredicateOrTheLimit) {
    rt::VirtualLoop loop;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        loop.schedule(rt::seconds(1), tick);
    };
    loop.schedule(rt::seconds(1), tick);
    EXPECT_TRUE(loop.runUntil([&] { return ticks == 5; }, rt::seconds(60)));
    EXPECT_EQ(loop.now().time_since_epoch(), rt::seconds(5));
    EXPECT_FALSE(loop.runUntil([&] { return ticks == 100; }, rt::seconds(10)));
    EXPECT_EQ(loop.now().time_since_epoch(), rt::seconds(15));
    EXPECT_EQ(ticks, 15);
}

TEST(Loop, AHugeWaitSaturatesInsteadOfFiringAtOnce) {
    rt::VirtualLoop loop;
    bool fired = false;
    loop.schedule(rt::seconds(1e10), [&] { fired = true; });
    loop.advance(rt::seconds(3600 * 24 * 365));
    EXPECT_FALSE(fired);
    for (double odd : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_GE(rt::seconds(odd), rt::Duration::zero());
        EXPECT_LE(rt::seconds(odd), rt::seconds(rt::maxSeconds));
    }
    EXPECT_EQ(rt::seconds(-1e300), -rt::seconds(rt::maxSeconds));
}

TEST(Loop, WallClockMovesWithTheMonotonicClock) {
    rt::VirtualLoop loop;
    auto start = loop.wallNow();
    loop.advance(rt::seconds(30));
    EXPECT_EQ(loop.wallNow() - start, rt::seconds(30));
}

TEST(Cancellation, ASleepSaysWhetherItRanOutOrWasCutShort) {
    rt::VirtualLoop loop;
    struct Probe {
        std::vector<rt::Slept> outcomes;
        rt::MonoTime wokeAt{};
    } probe;
    auto sleeper = [](Probe* p, rt::MainLoop* loop) -> rt::Task<void> {
        p->outcomes.push_back(co_await rt::sleep(rt::seconds(5)));
        p->outcomes.push_back(co_await rt::sleep(rt::seconds(300)));
        p->wokeAt = loop->now();
        // Once cancelled, every later sleep returns at once, cancelled.
        p->outcomes.push_back(co_await rt::sleep(rt::seconds(300)));
    };
    auto handle = rt::spawn(loop, sleeper(&probe, &loop));
    loop.advance(rt::seconds(10));
    EXPECT_EQ(probe.outcomes, std::vector<rt::Slept>{rt::Slept::ranOut});
    handle.cancel();
    loop.runUntilIdle();
    EXPECT_EQ(probe.outcomes, (std::vector<rt::Slept>{rt::Slept::ranOut, rt::Slept::cancelled, rt::Slept::cancelled}));
    EXPECT_EQ(probe.wokeAt.time_since_epoch(), rt::seconds(10));
    EXPECT_TRUE(handle.isFinished());
}

TEST(Cancellation, ADebounceRestartedTenTimesWithinItsIntervalRunsOnce) {
    rt::VirtualLoop loop;
    int runs = 0;
    auto debounced = [](int* counter) -> rt::Task<void> {
        if (co_await rt::sleep(rt::seconds(0.4)) == rt::Slept::cancelled) co_return;
        ++*counter;
    };
    rt::TaskSlot slot;
    for (int i = 0; i < 10; ++i) {
        slot.replace(rt::spawn(loop, debounced(&runs)));
        loop.advance(rt::seconds(0.039));
    }
    EXPECT_EQ(runs, 0);
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(runs, 1);
    loop.advance(rt::seconds(10));
    EXPECT_EQ(runs, 1);
}

TEST(Handle, AwaitingAHandleGivesTheResultToEveryWaiter) {
    rt::VirtualLoop loop;
    auto producer = rt::spawn(loop, addLater(20, 22));
    auto waiter = [](rt::TaskHandle<int> h) -> rt::Task<int> { co_return co_await h; };
    auto first = rt::spawn(loop, waiter(producer));
    auto second = rt::spawn(loop, waiter(producer));
    loop.advance(rt::seconds(2));
    EXPECT_EQ(first.get(), 42);
    EXPECT_EQ(second.get(), 42);
}

TEST(Handle, AwaitingAnEmptyTaskOrHandleIsAnErrorInTheAwaiter) {
    rt::VirtualLoop loop;
    auto awaitEmptyTask = []() -> rt::Task<void> {
        rt::Task<int> empty;
        co_await std::move(empty);
    };
    auto awaitEmptyHandle = []() -> rt::Task<void> { co_await rt::TaskHandle<int>{}; };
    EXPECT_THROW(loop.run(awaitEmptyTask()), std::logic_error);
    EXPECT_THROW(loop.run(awaitEmptyHandle()), std::logic_error);
}

TEST(Shutdown, SuspendedTasksAreDestroyedWithTheLoop) {
    // Run under the leak checker: the frames (and what they own) must not outlive the loop.
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    {
        rt::VirtualLoop loop;
        auto holder = [](std::shared_ptr<int> keep) -> rt::Task<void> {
            co_await rt::sleep(std::chrono::hours(24));
            (void)keep;
        };
        rt::spawn(loop, holder(std::move(owned)));
        loop.runUntilIdle();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
