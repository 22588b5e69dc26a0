#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace probe {

// A program to measure and how to start it. Its first drawn frame is reported in the file named by
// ZORVEL_FIRST_FRAME_FILE, which the probe sets.
struct Program {
    std::string name;
    std::vector<std::string> command;
    std::map<std::string, std::string> environment;
};

// One start: until the first drawn frame, and until the process went quiet (it used less than 1 % of a CPU
// over the next half second), with the CPU time it had used by then.
struct StartUp {
    std::optional<double> firstFrameMs;  // none when no frame was reported
    double startToIdleMs = 0;
    double cpuUntilIdleMs = 0;
};

// None when the program ended or never went quiet.
std::optional<StartUp> measureStartUp(const Program& program, const std::filesystem::path& scratch);

// A window's first opening, a second after a start: from the request (a click on Zorvel's icon for the status
// menu) to the window's first drawn frame, as the program reports it in the file that the environment variable
// `reportVariable` names (ZORVEL_STATUS_MENU_FILE, ZORVEL_SETTINGS_OPEN_FILE). None when it reports none.
std::optional<double> measureFirstOpen(const Program& program, const std::string& reportVariable,
                                       const std::filesystem::path& scratch);

// A long run: resident memory once `settle` has passed since the start, then CPU time and wake-ups over the
// `idle` that follows.
struct IdleRun {
    double rssMegabytes = 0;
    double cpuSeconds = 0;
    std::uint64_t wakeups = 0;
};

// The programs run side by side, each on its own; none for a program that ended early.
std::vector<std::optional<IdleRun>> measureIdle(const std::vector<Program>& programs, std::chrono::seconds settle,
                                                std::chrono::seconds idle);

}  // namespace probe
