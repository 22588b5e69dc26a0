#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "Runtime/Completion.hpp"
#include "Runtime/HeldWeakly.hpp"
#include "Runtime/Runtime.hpp"
#include "Runtime/SpawnTurns.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace {

// An owner of the kind the engines are: made shared, polling every 30 s through a slot it owns, and counting
// what the loop hands it.
struct Owner : std::enable_shared_from_this<Owner> {
    explicit Owner(rt::MainLoop& loop) : loop(loop) {}
    rt::MainLoop& loop;
    int polls = 0;
    std::vector<std::string> calls;
    rt::TaskSlot poll;
    rt::TaskScope followUps;

    void pollOnce() { ++polls; }
    rt::Task<void> note(std::string what) {
        calls.push_back(what);
        co_return;
    }
    // Turn n waits n seconds before the next; the third is the last.
    rt::Task<std::optional<rt::Duration>> noteTurn(int n) {
        calls.push_back("turn " + std::to_string(n));
        if (n == 3) co_return std::nullopt;
        co_return rt::seconds(n);
    }
};

rt::Task<void> failingStep() {
    throw std::runtime_error("step failed");
    co_return;
}

TEST(OwnedTasks, AnOwnersTasksStopTheMomentItGoes) {
    rt::VirtualLoop loop;
    auto owner = std::make_shared<Owner>(loop);
    bool followUpEnded = false;
    owner->poll.replace(rt::spawnEvery(loop, rt::seconds(30), std::weak_ptr<Owner>(owner), &Owner::pollOnce));
    const auto pollTask = owner->poll.handle();
    auto longFollowUp = [](bool* ended) -> rt::Task<void> {
        co_await rt::sleep(std::chrono::hours(1));
        *ended = true;
    };
    owner->followUps.add(rt::spawn(loop, longFollowUp(&followUpEnded)));
    loop.advance(rt::seconds(65));
    EXPECT_EQ(owner->polls, 2);
    EXPECT_TRUE(owner->poll.isActive());
    EXPECT_FALSE(owner->followUps.isEmpty());

    owner.reset();
    loop.runUntilIdle();
    EXPECT_TRUE(pollTask.isFinished());
    EXPECT_TRUE(followUpEnded);
    EXPECT_EQ(loop.now().time_since_epoch(), rt::seconds(65));
}

TEST(OwnedTasks, WorkForAnOwnerRunsWhileItLivesAndIsDroppedOnceItIsGone) {
    struct Row {
        const char* name;
        // Starts the work for the owner; the owner is dropped right after unless `keepOwner`.
        std::function<void(rt::MainLoop&, std::weak_ptr<Owner>)> start;
    };
    const std::vector<Row> rows = {
        {"postFor", [](rt::MainLoop& loop, std::weak_ptr<Owner> weak) {
             rt::postFor(loop, weak, [](Owner& o) { o.calls.push_back("posted"); });
         }},
        {"scheduleFor", [](rt::MainLoop& loop, std::weak_ptr<Owner> weak) {
             rt::scheduleFor(loop, rt::seconds(2), weak, [](Owner& o) { o.calls.push_back("scheduled"); });
         }},
        {"spawnFor", [](rt::MainLoop& loop, std::weak_ptr<Owner> weak) {
             rt::spawnFor(loop, weak, [](Owner& o) { return o.note("spawned"); });
         }},
        {"spawnFor after a delay", [](rt::MainLoop& loop, std::weak_ptr<Owner> weak) {
             rt::spawnFor(loop, rt::seconds(2), weak, [](Owner& o) { return o.note("debounced"); });
         }},
        {"spawnFor with work that awaits nothing", [](rt::MainLoop& loop, std::weak_ptr<Owner> weak) {
             rt::spawnFor(loop, rt::seconds(2), weak, [](Owner& o) { o.calls.push_back("at once"); });
         }},
    };
    for (const auto& row : rows) {
        for (bool keepOwner : {true, false}) {
            rt::VirtualLoop loop;
            auto owner = std::make_shared<Owner>(loop);
            std::weak_ptr<Owner> watch = owner;
            row.start(loop, owner);
            auto kept = keepOwner ? owner : nullptr;
            owner.reset();
            loop.advance(rt::seconds(5));
            EXPECT_EQ(watch.expired(), !keepOwner) << row.name;
            if (keepOwner) {
                EXPECT_EQ(kept->calls.size(), 1u) << row.name;
            }
        }
    }
}

TEST(OwnedTasks, TurnsForAnOwnerWaitAsEachTurnSaysAndHoldTheOwnerOnlyDuringATurn) {
    rt::VirtualLoop loop;
    auto owner = std::make_shared<Owner>(loop);
    auto turns = rt::spawnTurns(loop, std::weak_ptr<Owner>(owner),
                                [n = 0](Owner& o) mutable { return o.noteTurn(++n); });
    loop.runUntilIdle();
    EXPECT_EQ(owner->calls, std::vector<std::string>{"turn 1"});
    EXPECT_EQ(owner.use_count(), 1) << "a wait holds the owner weakly";
    loop.advance(rt::seconds(1.5));
    EXPECT_EQ(owner->calls.size(), 2u);
    loop.advance(rt::seconds(2));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"turn 1", "turn 2", "turn 3"}));
    EXPECT_TRUE(turns.isFinished());

    // A turn may say its wait straight away, without a task; the first may come after a delay.
    int plainTurns = 0;
    auto plain = rt::spawnTurns(loop, rt::seconds(2), std::weak_ptr<Owner>(owner),
                                [&plainTurns](Owner&) -> std::optional<rt::Duration> {
                                    if (++plainTurns == 2) return std::nullopt;
                                    return rt::seconds(1);
                                });
    loop.advance(rt::seconds(1.5));
    EXPECT_EQ(plainTurns, 0);
    loop.advance(rt::seconds(2));
    EXPECT_EQ(plainTurns, 2);
    EXPECT_TRUE(plain.isFinished());

    // An owner gone during a wait gets no more turns, and the turns end.
    auto gone = std::make_shared<Owner>(loop);
    std::weak_ptr<Owner> watch = gone;
    auto ended = rt::spawnTurns(loop, watch, [n = 0](Owner& o) mutable { return o.noteTurn(++n); });
    loop.runUntilIdle();
    gone.reset();
    EXPECT_TRUE(watch.expired());
    loop.advance(rt::seconds(5));
    EXPECT_TRUE(ended.isFinished());
}

// Waits for an answer, then two seconds, then a step that throws, holding the owner only between the waits.
rt::Task<void> askAndWait(std::weak_ptr<Owner> weak, rt::Completion<int> answer, std::vector<std::string>* seen) {
    rt::HeldWeakly self{weak};
    if (!self) co_return;
    self->calls.push_back("asked");
    const auto got = co_await self.letGoDuring(answer.value());
    if (!self) co_return;
    self->calls.push_back("answer " + std::to_string(got.value_or(-1)));
    co_await self.letGoDuring(rt::sleep(rt::seconds(2)));
    if (!self) {
        seen->push_back("gone after the wait");
        co_return;
    }
    try {
        co_await self.letGoDuring(failingStep());
    } catch (const std::runtime_error&) {
        if (self) self->calls.push_back("held again after a throw");
    }
}

TEST(OwnedTasks, ALongTaskHoldsItsOwnerOnlyBetweenWaitsAndSeesWhenItHasGone) {
    for (bool dropDuringTheWait : {false, true}) {
        rt::VirtualLoop loop;
        auto owner = std::make_shared<Owner>(loop);
        std::weak_ptr<Owner> watch = owner;
        rt::Completion<int> answer;
        std::vector<std::string> seen;
        auto task = rt::spawn(loop, askAndWait(owner, answer, &seen));
        loop.runUntilIdle();
        EXPECT_EQ(owner.use_count(), 1) << "waiting for the answer lets the owner go";
        answer.complete(7);
        loop.advance(rt::seconds(1));
        EXPECT_EQ(owner->calls, (std::vector<std::string>{"asked", "answer 7"}));
        EXPECT_EQ(owner.use_count(), 1) << "sleeping lets the owner go";
        if (dropDuringTheWait) owner.reset();
        EXPECT_EQ(watch.expired(), dropDuringTheWait);
        loop.advance(rt::seconds(2));
        EXPECT_TRUE(task.isFinished());
        if (dropDuringTheWait) {
            EXPECT_EQ(seen, std::vector<std::string>{"gone after the wait"});
        } else {
            EXPECT_EQ(owner->calls.back(), "held again after a throw");
        }
    }
}

TEST(OwnedTasks, ACallbackForAnOwnerForwardsItsArgumentsOnlyWhileTheOwnerLives) {
    rt::VirtualLoop loop;
    auto owner = std::make_shared<Owner>(loop);
    auto callback = rt::callbackFor(std::weak_ptr<Owner>(owner),
                                    [](Owner& o, const std::string& what, int n) {
                                        o.calls.push_back(what + std::to_string(n));
                                    });
    callback("launched ", 1);
    std::weak_ptr<Owner> watch = owner;
    auto calls = owner->calls;
    owner.reset();
    callback("launched ", 2);
    EXPECT_EQ(calls, std::vector<std::string>{"launched 1"});
    EXPECT_TRUE(watch.expired());
}

TEST(OwnedTasks, CancellingADebounceWhileItWaitsDropsTheWorkAndTheOwnerIsHeldOnlyWhileItRuns) {
    rt::VirtualLoop loop;
    auto owner = std::make_shared<Owner>(loop);
    rt::TaskSlot debounce;
    for (int i = 0; i < 5; ++i) {
        debounce.replace(rt::spawnFor(loop, rt::seconds(0.3), std::weak_ptr<Owner>(owner),
                                      [i](Owner& o) { return o.note("run " + std::to_string(i)); }));
        loop.advance(rt::seconds(0.1));
    }
    EXPECT_EQ(owner.use_count(), 1) << "a waiting debounce holds its owner weakly";
    loop.advance(rt::seconds(1));
    EXPECT_EQ(owner->calls, std::vector<std::string>{"run 4"});
}

TEST(OwnedTasks, ATaskCancelledFromAnotherThreadStopsAtTheLoopsNextTurn) {
    rt::VirtualLoop loop;
    auto sleeper = []() -> rt::Task<void> { co_await rt::sleep(std::chrono::hours(1)); };
    const auto task = rt::spawn(loop, sleeper());
    rt::TaskSlot slot;
    slot.replace(task);
    loop.runUntilIdle();
    std::thread([&] { slot.cancel(); }).join();
    EXPECT_FALSE(task.isFinished()) << "another thread only asks the loop to cancel";
    loop.runUntilIdle();
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(loop.now().time_since_epoch(), rt::Duration::zero());
}

TEST(OwnedTasks, OnlyTheSpawningCodeHoldsTheKeyToALoopsRoots) {
    static_assert(!std::is_default_constructible_v<rt::RootKey>);
}

TEST(Cancellation, ARegistrationThatGoesAwayTakesItsCallbackWithIt) {
    rt::CancelState state;
    int called = 0;
    {
        auto dropped = state.onCancel([&] { called += 10; });
    }
    auto kept = state.onCancel([&] { ++called; });
    EXPECT_TRUE(kept);
    state.cancel();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(state.onCancel([&] { called += 100; })) << "a cancelled state keeps no new callback";
    EXPECT_EQ(called, 1);
}

int lineOfHangingSleep = 0;
rt::Task<void> hangs() {
    lineOfHangingSleep = __LINE__ + 1;
    co_await rt::sleep(std::chrono::hours(10));
}

TEST(Diagnosis, ARunThatHangsListsTheTasksAndTimersStillPendingAndWhereEachCameFrom) {
    rt::VirtualLoop loop;
    const int spawnLine = __LINE__ + 1;
    auto stuck = rt::spawn(loop, hangs());
    std::string report;
    try {
        loop.run(hangs(), rt::seconds(5));
    } catch (const std::runtime_error& e) {
        report = e.what();
    }
    using testing::HasSubstr;
    EXPECT_THAT(report, HasSubstr("did not finish within the limit"));
    EXPECT_THAT(report, HasSubstr("2 task(s) not finished"));
    EXPECT_THAT(report, HasSubstr("spawned at OwnedTasksTest.cpp:" + std::to_string(spawnLine)));
    EXPECT_THAT(report, HasSubstr("due at 36000 s, set at OwnedTasksTest.cpp:" + std::to_string(lineOfHangingSleep)));
}

TEST(Diagnosis, AnUnexpectedExceptionIsDescribedWithWhereItWasCaught) {
    std::string line;
    try {
        throw std::runtime_error("the scan failed");
    } catch (...) {
        line = rt::describeUnexpected(std::current_exception(), std::source_location::current());
    }
    using testing::HasSubstr;
    EXPECT_THAT(line, HasSubstr("OwnedTasksTest.cpp:"));
    EXPECT_THAT(line, HasSubstr("AnUnexpectedExceptionIsDescribedWithWhereItWasCaught"));
    EXPECT_THAT(line, HasSubstr("the scan failed"));
    EXPECT_THAT(rt::describeUnexpected(std::make_exception_ptr(42), std::source_location::current()),
                HasSubstr("unknown type"));
}

#ifndef NDEBUG
TEST(MainThreadDeathTest, AMainLoopOnlyMemberCalledFromAnotherThreadStopsTheProgramNamingTheCaller) {
    rt::VirtualLoop loop;
    RT_ASSERT_MAIN_THREAD(loop);
    EXPECT_DEATH(std::thread([&] { RT_ASSERT_MAIN_THREAD(loop); }).join(), "main loop only");
}
#endif

}  // namespace
