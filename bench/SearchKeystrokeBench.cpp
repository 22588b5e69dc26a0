// From a keystroke in the search panel to its rows drawn: the panel offscreen over the 200- and 500-item Macs
// (the argument), typing "help" and taking it back again one key at a time (from every item listed to a few),
// each key timed until the window has drawn the frame that follows it. The goal is under 16 ms, one frame at
// 60 Hz.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickView>

#include <algorithm>
#include <array>

#include "QuietQtApp.hpp"
#include "SearchBenchMac.hpp"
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

// Sends the key and lets Qt run until the next frame is drawn; the wall time it took.
double pressAndDraw(QQuickView& window, const Key& key) {
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
    QKeyEvent release(QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    while (!drawn && timer.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    QObject::disconnect(connection);
    return seconds;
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
    double slowest = 0;
    for (auto _ : state) {
        const double seconds = pressAndDraw(window, keys[next]);
        next = (next + 1) % keys.size();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["goal_ms"] = goalMillis;
}

BENCHMARK(searchKeystrokeToRows)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
