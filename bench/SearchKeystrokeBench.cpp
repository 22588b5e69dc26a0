// From a keystroke in the search panel to its rows drawn: the panel offscreen over the 200- and 500-item Macs
// (the argument), typing "help" and taking it back again one key at a time (from every item listed to a few),
// each key timed until the window has drawn the frame that follows it. The goal is under 16 ms, one frame at
// 60 Hz, for the slowest key. Its CPU time is given too: the main thread's work for the key and its frame,
// which a loaded machine does not stretch (the wall time includes the platform's wait before it draws).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QQuickView>
#include <QTimer>

#include <algorithm>
#include <array>

#include "QuietQtApp.hpp"
#include "SearchBenchMac.hpp"
#include "ThreadCpuTime.hpp"
#include "Zorvel/QmlSearchPanel.hpp"

namespace {

constexpr double goalMillis = 16;

struct Key {
    int code;
    const char* text;
};
constexpr std::array<Key, 8> keys{{{Qt::Key_H, "h"},
                                   {Qt::Key_E, "e"},
                                   {Qt::Key_L, "l"},
                                   {Qt::Key_P, "p"},
                                   {Qt::Key_Backspace, ""},
                                   {Qt::Key_Backspace, ""},
                                   {Qt::Key_Backspace, ""},
                                   {Qt::Key_Backspace, ""}}};

struct Took {
    double seconds;     // wall time
    double cpuSeconds;  // the thread's CPU time
};

// Sends the key and runs an event loop, as the app's own, until the next frame is drawn (a second at most).
Took pressAndDraw(QQuickView& window, const Key& key) {
    QEventLoop untilDrawn;
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        drawn = true;
        untilDrawn.quit();
    });
    QTimer::singleShot(1000, &untilDrawn, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    const double cpuBegun = benchsupport::threadCpuMicros();
    QKeyEvent press(QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
    QKeyEvent release(QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    if (!drawn) untilDrawn.exec();
    const Took took{static_cast<double>(timer.nsecsElapsed()) / 1e9,
                    (benchsupport::threadCpuMicros() - cpuBegun) / 1e6};
    QObject::disconnect(connection);
    return took;
}

void searchKeystrokeToRows(benchmark::State& state) {
    benchsupport::quietQtApp();
    searchbench::Mac mac(static_cast<int>(state.range(0)));
    zorvel::QmlViews views;
    zorvel::QmlSearchPanel panel(views, {.model = mac.model().weak_from_this(), .barColour = {}, .place = {},
                                         .application = {}});
    panel.show();
    testsupport::processQtEvents();
    auto& window = *panel.window();
    std::size_t next = 0;
    double slowest = 0, slowestCpu = 0;
    for (auto _ : state) {
        const auto took = pressAndDraw(window, keys[next]);
        next = (next + 1) % keys.size();
        slowest = std::max(slowest, took.seconds);
        slowestCpu = std::max(slowestCpu, took.cpuSeconds);
        state.SetIterationTime(took.seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["slowest_cpu_ms"] = slowestCpu * 1000;
    state.counters["goal_ms"] = goalMillis;
}

BENCHMARK(searchKeystrokeToRows)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
