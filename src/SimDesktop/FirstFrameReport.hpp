#pragma once

#include <chrono>
#include <fstream>

#include <QWindow>

#include "SimDesktop/FirstFrame.hpp"

namespace simdesktop {

// When the environment names a file in ZORVEL_FIRST_FRAME_FILE, the time of a window's first drawn frame
// (nanoseconds on the system's monotonic clock) is written there, for the start-up probe.
namespace FirstFrameReport {

inline constexpr const char* variable = "ZORVEL_FIRST_FRAME_FILE";

// Writes the time now; a no-op when the variable is not set.
inline void write() {
    if (qEnvironmentVariableIsEmpty(variable)) return;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(qEnvironmentVariable(variable).toStdString())
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
}

// Writes the time of the window's first drawn frame.
inline void watch(QWindow* window) {
    if (!qEnvironmentVariableIsEmpty(variable)) FirstFrame::then(window, write);
}

}  // namespace FirstFrameReport

}  // namespace simdesktop
