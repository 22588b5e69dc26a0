#pragma once

#include <functional>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace simdesktop {

// Runs work once, on the turn of the event loop after the window's first drawn frame (a window draws that frame
// while its first exposure is handled). A window still not exposed after a second runs it all the same, so work
// that must happen never waits on a window system that shows nothing.
class FirstFrame final : public QObject {
public:
    static constexpr int fallbackMilliseconds = 1000;

    static void then(QWindow* window, std::function<void()> work) {
        if (!window) {
            QTimer::singleShot(0, std::move(work));
            return;
        }
        window->installEventFilter(new FirstFrame(window, std::move(work)));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fallback_.stop();
            QTimer::singleShot(0, this, &FirstFrame::run);
        }
        return false;
    }

private:
    FirstFrame(QWindow* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        fallback_.setSingleShot(true);
        connect(&fallback_, &QTimer::timeout, this, [this, window] {
            window->removeEventFilter(this);
            run();
        });
        fallback_.start(fallbackMilliseconds);
    }

    void run() {
        auto work = std::move(work_);
        deleteLater();
        if (work) work();
    }

    std::function<void()> work_;
    QTimer fallback_;
};

}  // namespace simdesktop
