#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace simdesktop {

// When the environment names a file in ZORVEL_FIRST_FRAME_FILE, the time of the window's first drawn frame
// (nanoseconds on the system's monotonic clock) is written there, for the start-up probe. The frame is drawn
// while the first exposure is handled, so the time is taken on the next turn of the event loop.
class FirstFrameReport final : public QObject {
public:
    static constexpr const char* variable = "ZORVEL_FIRST_FRAME_FILE";

    // Watches `window` when the variable is set; a no-op otherwise.
    static void watch(QWindow* window) {
        if (!window || qEnvironmentVariableIsEmpty(variable)) return;
        window->installEventFilter(new FirstFrameReport(window, qEnvironmentVariable(variable).toStdString()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::ofstream(file_) << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
                deleteLater();
            });
        }
        return false;
    }

private:
    FirstFrameReport(QObject* parent, std::string file) : QObject(parent), file_(std::move(file)) {}

    std::string file_;
};

}  // namespace simdesktop
