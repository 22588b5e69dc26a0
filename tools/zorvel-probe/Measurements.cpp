#include "Measurements.hpp"

#include <deque>
#include <fstream>
#include <memory>
#include <thread>

#include "Child.hpp"
#include "ProcessStats.hpp"

namespace probe {

namespace {

namespace fs = std::filesystem;
using std::chrono::duration;

constexpr auto sampleEvery = std::chrono::milliseconds(5);
constexpr auto quietWindow = std::chrono::milliseconds(500);
constexpr double quietShare = 0.01;  // of one CPU
constexpr auto startLimit = std::chrono::seconds(30);

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return duration<double, std::milli>(to - from).count();
}

std::optional<Clock::time_point> reportedFrame(const fs::path& file) {
    std::ifstream in(file);
    long long nanoseconds = 0;
    if (!(in >> nanoseconds)) return std::nullopt;
    return Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

Program withFrameFile(Program program, const fs::path& file) {
    program.environment["ZORVEL_FIRST_FRAME_FILE"] = file.string();
    return program;
}

}  // namespace

std::optional<StartUp> measureStartUp(const Program& program, const fs::path& scratch) {
    const auto frameFile = scratch / (program.name + "-first-frame");
    fs::remove(frameFile);
    const auto reporting = withFrameFile(program, frameFile);
    Child child(reporting.command, reporting.environment);
    struct Point {
        Clock::time_point at;
        double cpuSeconds;
    };
    // The samples of the quiet window still open; the oldest is where quiet would have begun.
    std::deque<Point> window;
    const double budget = duration<double>(quietWindow).count() * quietShare;
    while (Clock::now() - child.started() < startLimit) {
        auto sample = sampleProcess(child.pid());
        if (!sample || !child.running()) return std::nullopt;
        const Point now{Clock::now(), sample->cpuSeconds};
        window.push_back(now);
        while (now.at - window.front().at >= quietWindow) {
            if (now.cpuSeconds - window.front().cpuSeconds < budget) {
                StartUp result;
                result.startToIdleMs = millisecondsBetween(child.started(), window.front().at);
                result.cpuUntilIdleMs = window.front().cpuSeconds * 1000;
                if (auto frame = reportedFrame(frameFile))
                    result.firstFrameMs = millisecondsBetween(child.started(), *frame);
                return result;
            }
            window.pop_front();
        }
        std::this_thread::sleep_for(sampleEvery);
    }
    return std::nullopt;
}

std::optional<double> measureFirstOpen(const Program& program, const std::string& reportVariable,
                                       const fs::path& scratch) {
    const auto file = scratch / (program.name + "-first-open");
    fs::remove(file);
    auto reporting = program;
    reporting.environment[reportVariable] = file.string();
    Child child(reporting.command, reporting.environment);
    while (Clock::now() - child.started() < startLimit && child.running()) {
        std::ifstream in(file);
        double milliseconds = 0;
        if (in >> milliseconds) return milliseconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

std::vector<std::optional<IdleRun>> measureIdle(const std::vector<Program>& programs, std::chrono::seconds settle,
                                                std::chrono::seconds idle) {
    std::vector<std::unique_ptr<Child>> children;
    for (const auto& program : programs)
        children.push_back(std::make_unique<Child>(program.command, program.environment));
    const auto begun = Clock::now();
    std::this_thread::sleep_until(begun + settle);
    std::vector<std::optional<ProcessSample>> settled;
    for (const auto& child : children) settled.push_back(sampleProcess(child->pid()));
    std::this_thread::sleep_until(begun + settle + idle);
    std::vector<std::optional<IdleRun>> runs;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto after = sampleProcess(children[i]->pid());
        if (!settled[i] || !after || !children[i]->running()) {
            runs.emplace_back();
            continue;
        }
        runs.push_back(IdleRun{settled[i]->rssMegabytes, after->cpuSeconds - settled[i]->cpuSeconds,
                               after->wakeupsSince(*settled[i])});
    }
    return runs;
}

}  // namespace probe
