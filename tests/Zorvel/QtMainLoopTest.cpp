#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <thread>
#include <vector>

#include "Runtime/Runtime.hpp"
#include "Support/QtApp.hpp"
#include "Zorvel/QtMainLoop.hpp"

namespace {

using zorvel::QtMainLoop;

// Runs Qt's event loop until pred holds (work posted for now only; nothing here waits for a delay).
bool spinUntil(const std::function<bool()>& pred) {
    QElapsedTimer clock;
    clock.start();
    while (!pred() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return pred();
}

void qt() { testsupport::qtApp(); }

TEST(QtMainLoop, RunsPostedWorkInOrderAndSkipsCancelledWork) {
    qt();
    QtMainLoop loop;
    std::vector<int> ran;
    loop.post([&] { ran.push_back(1); });
    auto cancelled = loop.post([&] { ran.push_back(99); });
    loop.post([&] { ran.push_back(2); });
    loop.post([&] { ran.push_back(3); });
    loop.cancelTimer(cancelled);
    ASSERT_TRUE(spinUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

rt::Task<int> offMainThread(std::thread::id* worker, std::thread::id* resumed) {
    int value = co_await rt::background([worker] {
        *worker = std::this_thread::get_id();
        return 41;
    });
    *resumed = std::this_thread::get_id();
    co_return value + 1;
}

TEST(QtMainLoop, RunsBackgroundWorkOnAWorkerAndResumesOnTheMainThread) {
    qt();
    QtMainLoop loop;
    std::thread::id worker, resumed;
    auto handle = rt::spawn(loop, offMainThread(&worker, &resumed));
    ASSERT_TRUE(spinUntil([&] { return handle.isFinished(); }));
    EXPECT_EQ(handle.get(), 42);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
}

TEST(QtMainLoop, AcceptsWorkPostedFromAnotherThread) {
    qt();
    QtMainLoop loop;
    bool ranOnMain = false;
    std::thread poster([&] { loop.post([&] { ranOnMain = loop.isMainThread(); }); });
    poster.join();
    EXPECT_TRUE(spinUntil([&] { return ranOnMain; }));
}

}  // namespace
