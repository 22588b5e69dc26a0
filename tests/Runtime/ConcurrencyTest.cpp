#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/Runtime.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace {

TEST(Background, RunsInlineOnAVirtualLoopAndWorkerSleepsMoveTheClock) {
    rt::VirtualLoop loop;
    auto work = []() -> rt::Task<int> {
        int value = co_await rt::background([] {
            rt::blockingSleep(rt::milliseconds(250));
            return 9;
        });
        co_return value;
    };
    EXPECT_EQ(loop.run(work()), 9);
    EXPECT_EQ(loop.now().time_since_epoch(), rt::milliseconds(250));
}

TEST(Background, ExceptionsComeBackToTheAwaiter) {
    rt::VirtualLoop loop;
    auto work = []() -> rt::Task<bool> {
        try {
            co_await rt::background([]() -> int { throw std::logic_error("no"); });
        } catch (const std::logic_error&) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(loop.run(work()));
}

TEST(Stream, DeliversEveryValueInOrderThenEnds) {
    rt::VirtualLoop loop;
    rt::Stream<int> stream;
    std::vector<int> seen;
    bool ended = false;
    auto consume = [](rt::Stream<int> s, std::vector<int>* out, bool* endedFlag) -> rt::Task<void> {
        for (;;) {
            auto value = co_await s.next();
            if (!value) break;
            out->push_back(*value);
        }
        *endedFlag = true;
    };
    rt::spawn(loop, consume(stream, &seen, &ended));
    stream.yield(1);
    stream.yield(2);
    loop.runUntilIdle();
    stream.yield(3);
    loop.runUntilIdle();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ended);
    stream.finish();
    loop.runUntilIdle();
    EXPECT_TRUE(ended);
}

TEST(Stream, ACancelledConsumerStopsWaiting) {
    rt::VirtualLoop loop;
    rt::Stream<int> stream;
    bool ended = false;
    auto consume = [](rt::Stream<int> s, bool* endedFlag) -> rt::Task<void> {
        while (co_await s.next()) {
        }
        *endedFlag = true;
    };
    auto handle = rt::spawn(loop, consume(stream, &ended));
    loop.runUntilIdle();
    handle.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(ended);
}

TEST(Semaphore, AcquireWaitsForASignalOrTimesOut) {
    rt::VirtualLoop loop;
    rt::Semaphore semaphore(0);
    auto acquire = [](rt::Semaphore* s, double timeout) -> rt::Task<bool> {
        co_return co_await s->acquire(rt::seconds(timeout));
    };
    auto timedOut = rt::spawn(loop, acquire(&semaphore, 1.0));
    loop.advance(rt::seconds(1.5));
    ASSERT_TRUE(timedOut.isFinished());
    EXPECT_FALSE(timedOut.get());

    auto signalled = rt::spawn(loop, acquire(&semaphore, 1.0));
    loop.advance(rt::seconds(0.2));
    semaphore.signal();
    loop.runUntilIdle();
    ASSERT_TRUE(signalled.isFinished());
    EXPECT_TRUE(signalled.get());

    semaphore.signal();
    EXPECT_TRUE(semaphore.wait(rt::seconds(1)));
    auto before = loop.now();
    EXPECT_FALSE(semaphore.wait(rt::seconds(1)));
    EXPECT_EQ(loop.now() - before, rt::seconds(1));
}

TEST(Semaphore, ACancelledAcquireStopsWaitingAtOnceAndLeavesTheCountForOthers) {
    rt::VirtualLoop loop;
    rt::Semaphore semaphore(0);
    auto acquire = [](rt::Semaphore* s) -> rt::Task<bool> { co_return co_await s->acquire(rt::seconds(30)); };
    auto cancelled = rt::spawn(loop, acquire(&semaphore));
    loop.advance(rt::seconds(1));
    cancelled.cancel();
    loop.runUntilIdle();
    ASSERT_TRUE(cancelled.isFinished());
    EXPECT_FALSE(cancelled.get());
    EXPECT_EQ(loop.now().time_since_epoch(), rt::seconds(1));

    semaphore.signal();
    auto next = rt::spawn(loop, acquire(&semaphore));
    loop.runUntilIdle();
    ASSERT_TRUE(next.isFinished());
    EXPECT_TRUE(next.get()) << "the cancelled waiter took no count with it";
}

TEST(Semaphore, BlockingWaitSeesASignalFromAnotherThread) {
    rt::Semaphore semaphore(0);
    std::thread signaller([&] { semaphore.signal(); });
    {
        rt::CurrentLoopScope scope(nullptr);
        EXPECT_TRUE(semaphore.wait(std::chrono::seconds(10)));
    }
    signaller.join();
}

}  // namespace
