#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

#include "SimDesktop/QuitOnSignals.hpp"

namespace {

TEST(QuitOnSignals, AnInterruptEndsTheEventLoopInsteadOfTheProcess) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        simdesktop::QuitOnSignals quitOnSignals;
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // Only a failing run waits this long.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::quit(); });
        guard.start(10'000);
        QCoreApplication::exec();
        EXPECT_TRUE(guard.isActive());
    }
}

}  // namespace
