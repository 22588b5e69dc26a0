#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>

namespace testsupport {

// The one Qt application of a test binary, on the offscreen platform so that tests need no display.
inline QGuiApplication& qtApp() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// A fixture's first base, so that Qt's application comes before the views that need it.
struct QtApplicationFirst {
    QtApplicationFirst() { qtApp(); }
};

// Lets Qt handle what is pending (layout, painting, queued calls); nothing here waits for time to pass.
inline void processQtEvents() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace testsupport
