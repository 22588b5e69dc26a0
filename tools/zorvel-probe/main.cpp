// Measures the desktop program beside a bare Qt Quick window and prints one table: the first drawn frame, the
// time and CPU until the process goes quiet, resident memory after it settled, and CPU time and wake-ups while
// it sits idle, each against the goal the program is held to.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "BareWindow.hpp"
#include "Child.hpp"
#include "Measurements.hpp"

namespace {

namespace fs = std::filesystem;
using namespace probe;

constexpr const char* usage = R"(usage: zorvel-probe [--program PATH] [--starts N] [--idle SECONDS] [--settle SECONDS]

Starts the Zorvel desktop program and a bare Qt Quick window, each on the offscreen platform with Qt Quick drawn
in software, and prints one table beside each other:
  first drawn frame, start to idle, CPU until idle   medians of N starts each (default 9), the two in turn
  the first opening of the status menu and of Settings, a second after a start (Zorvel only)   medians of
      N starts each
  RSS after SECONDS of settling (default 10), then CPU and wake-ups over SECONDS of idle (default 60)
A process is idle once it uses less than 1 % of a CPU over half a second. Zorvel runs on a home of its own that
starts before the measured ones have set up, with onboarding done and the bar's items recorded (about a minute),
as a returning person starts it.
  --program PATH   the desktop program (default: the one built beside this probe)
)";

struct Options {
    std::string program = ZORVEL_PROGRAM;
    int starts = 9;
    int idleSeconds = 60;
    int settleSeconds = 10;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--program" && valued) {
            options.program = argv[++i];
        } else if (argument == "--starts" && valued) {
            options.starts = std::max(1, std::stoi(argv[++i]));
        } else if (argument == "--idle" && valued) {
            options.idleSeconds = std::max(1, std::stoi(argv[++i]));
        } else if (argument == "--settle" && valued) {
            options.settleSeconds = std::max(0, std::stoi(argv[++i]));
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::map<std::string, std::string> offscreen() {
    return {{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", "software"}};
}

fs::path dataFile(const fs::path& home, const char* name) {
    return home / "Library" / "Application Support" / "Zorvel" / name;
}

// Runs Zorvel until one of its files holds what `written` looks for, then ends it. Its saves wait a moment after
// each change, so a start that goes quiet first has not necessarily written anything yet.
void runUntilWritten(const Program& zorvel, const fs::path& file, bool (*written)(const nlohmann::json&),
                     const std::string& failure) {
    constexpr auto limit = std::chrono::seconds(120);
    Child child(zorvel.command, zorvel.environment);
    while (Clock::now() - child.started() < limit && child.running()) {
        std::ifstream in(file);
        if (written(nlohmann::json::parse(in, nullptr, false))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    throw std::runtime_error(failure + " in " + file.string());
}

// A returning person has been through onboarding; otherwise every start would open its window too.
void completeOnboarding(const Program& zorvel, const fs::path& home) {
    const auto file = dataFile(home, "settings.json");
    runUntilWritten(zorvel, file, [](const nlohmann::json& settings) { return settings.is_object(); },
                    "the first start wrote no settings");
    std::ifstream in(file);
    auto settings = nlohmann::json::parse(in, nullptr, false);
    settings["onboardingCompleted"] = true;
    std::ofstream(file) << settings.dump(2);
}

// A returning person's Zorvel has long recorded where the bar's items are. A new home records them at the
// engine's second scan, about a minute in (a burst of log and layout writes): run once until it has, so that
// the measured starts and the idle minute see a settled home.
void settleLayout(const Program& zorvel, const fs::path& home) {
    runUntilWritten(
        zorvel, dataFile(home, "layout.json"),
        [](const nlohmann::json& layout) {
            return layout.is_array() && std::ranges::any_of(layout, [](const nlohmann::json& lane) {
                       return lane.is_object() && lane.contains("ids") && !lane["ids"].empty();
                   });
        },
        "Zorvel recorded no layout");
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct StartUpMedians {
    std::optional<double> firstFrameMs;
    double startToIdleMs = 0;
    double cpuUntilIdleMs = 0;
};

// The programs start in turn, one start of each a round, so that a machine that speeds up or slows down during
// the measurement does so for all of them alike. Absent for a program that ended before it went idle.
std::vector<std::optional<StartUpMedians>> startUps(const std::vector<Program>& programs, int starts,
                                                    const fs::path& scratch) {
    struct Samples {
        std::vector<double> frames, idle, cpu;
        bool ended = false;
    };
    std::vector<Samples> samples(programs.size());
    for (int i = 0; i < starts; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            if (samples[p].ended) continue;
            auto start = measureStartUp(programs[p], scratch);
            if (!start) {
                samples[p].ended = true;
                continue;
            }
            if (start->firstFrameMs) samples[p].frames.push_back(*start->firstFrameMs);
            samples[p].idle.push_back(start->startToIdleMs);
            samples[p].cpu.push_back(start->cpuUntilIdleMs);
        }
    }
    std::vector<std::optional<StartUpMedians>> medians;
    for (const auto& program : samples) {
        if (program.ended) {
            medians.emplace_back();
            continue;
        }
        StartUpMedians found{std::nullopt, median(program.idle), median(program.cpu)};
        if (program.frames.size() == static_cast<std::size_t>(starts)) found.firstFrameMs = median(program.frames);
        medians.push_back(found);
    }
    return medians;
}

std::optional<double> firstOpens(const Program& program, const std::string& reportVariable, int starts,
                                 const fs::path& scratch) {
    std::vector<double> opens;
    for (int i = 0; i < starts; ++i) {
        auto open = measureFirstOpen(program, reportVariable, scratch);
        if (!open) return std::nullopt;
        opens.push_back(*open);
    }
    return median(opens);
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

struct Row {
    std::string what;
    std::optional<double> zorvel;
    std::optional<double> bare;
    const char* unit;
    const char* pattern;
    // A goal on the ratio to the bare window, or on Zorvel's own value.
    std::optional<double> ratioGoal;
    std::optional<double> valueGoal;
    std::string goalText;
    bool bareToo = true;  // false: a row of Zorvel's own, with nothing beside it
};

void print(const std::vector<Row>& rows) {
    std::printf("| %-24s | %10s | %11s | %5s | %-32s | %-6s |\n", "what", "Zorvel", "bare window", "ratio", "goal",
                "");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(26, '-').c_str(), std::string(12, '-').c_str(),
                std::string(13, '-').c_str(), std::string(7, '-').c_str(), std::string(34, '-').c_str(),
                std::string(8, '-').c_str());
    for (const auto& row : rows) {
        auto value = [&](const std::optional<double>& v, bool measured = true) {
            if (!measured) return std::string("-");
            if (!v) return std::string("not measured");
            return format(row.pattern, *v) + (*row.unit ? std::string(" ") + row.unit : "");
        };
        std::optional<double> ratio;
        if (row.zorvel && row.bare && *row.bare > 0) ratio = *row.zorvel / *row.bare;
        std::string verdict;
        if (row.ratioGoal && ratio) verdict = *ratio <= *row.ratioGoal ? "met" : "missed";
        if (row.valueGoal && row.zorvel) verdict = *row.zorvel <= *row.valueGoal ? "met" : "missed";
        std::printf("| %-24s | %10s | %11s | %5s | %-32s | %-6s |\n", row.what.c_str(), value(row.zorvel).c_str(),
                    value(row.bare, row.bareToo).c_str(), ratio ? format("%.2f", *ratio).c_str() : "-", row.goalText.c_str(),
                    verdict.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare-window") return runBareWindow(argc, argv);
    auto options = parse(argc, argv);
    if (!options) {
        std::cout << usage;
        return argc > 1 && std::string(argv[1]) == "--help" ? 0 : 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("zorvel-probe-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const auto home = scratch / "home";
    const Program zorvel{"zorvel", {options->program, "--home", home.string()}, offscreen()};
    const Program bare{"bare", {fs::read_symlink("/proc/self/exe").string(), "--bare-window"}, offscreen()};

    int status = 0;
    try {
        if (!measureStartUp(zorvel, scratch)) throw std::runtime_error(options->program + " did not start");
        completeOnboarding(zorvel, home);
        settleLayout(zorvel, home);
        const auto starts = startUps({zorvel, bare}, options->starts, scratch);
        const auto& zorvelStart = starts[0];
        const auto& bareStart = starts[1];
        auto menuOpen = firstOpens(zorvel, "ZORVEL_STATUS_MENU_FILE", options->starts, scratch);
        auto settingsOpen = firstOpens(zorvel, "ZORVEL_SETTINGS_OPEN_FILE", options->starts, scratch);
        auto idle = measureIdle({zorvel, bare}, std::chrono::seconds(options->settleSeconds),
                                std::chrono::seconds(options->idleSeconds));
        if (!zorvelStart || !bareStart) throw std::runtime_error("a program ended before it went idle");

        const double minutes = options->idleSeconds / 60.0;
        // What Zorvel's own timers need over the idle time: the watchdog (0.8 s) and the rule monitors' poll
        // (5 s) wake the main thread, the engine's poll (30 s) also a worker that scans and the main thread again
        // for its answer.
        const double ownTimers =
            options->idleSeconds / 0.8 + options->idleSeconds / 5.0 + 3 * options->idleSeconds / 30.0;
        auto idleValue = [&](std::size_t i, auto field) -> std::optional<double> {
            if (!idle[i]) return std::nullopt;
            return static_cast<double>((*idle[i]).*field);
        };
        const std::string idleFor = std::to_string(options->idleSeconds) + " s idle";
        std::vector<Row> rows = {
            {"first drawn frame", zorvelStart->firstFrameMs, bareStart->firstFrameMs, "ms", "%.1f", 1.3, {},
             "at most 1.3 x the bare window"},
            {"start to idle", zorvelStart->startToIdleMs, bareStart->startToIdleMs, "ms", "%.0f", 2.0, {},
             "at most 2 x the bare window"},
            {"CPU until idle", zorvelStart->cpuUntilIdleMs, bareStart->cpuUntilIdleMs, "ms", "%.0f", {}, {}, ""},
            {"first status-menu open", menuOpen, {}, "ms", "%.0f", {}, {}, "click to drawn, 1 s after start", false},
            {"first Settings open", settingsOpen, {}, "ms", "%.0f", {}, {}, "opened to drawn, 1 s after start", false},
            {"RSS after " + std::to_string(options->settleSeconds) + " s", idleValue(0, &IdleRun::rssMegabytes),
             idleValue(1, &IdleRun::rssMegabytes), "MB", "%.1f", 1.4, {}, "at most 1.4 x the bare window"},
            {"CPU over " + idleFor, idleValue(0, &IdleRun::cpuSeconds), idleValue(1, &IdleRun::cpuSeconds), "s",
             "%.2f", {}, 0.1 * minutes, format("at most %.2f s", 0.1 * minutes)},
            {"wake-ups in " + idleFor, idleValue(0, &IdleRun::wakeups), idleValue(1, &IdleRun::wakeups), "", "%.0f",
             {}, ownTimers, format("at most %.0f (its own timers)", ownTimers)},
        };
        std::printf("Zorvel beside a bare Qt Quick window (offscreen, Qt Quick in software; start-up rows are medians "
                    "of %d starts)\n",
                    options->starts);
        print(rows);
    } catch (const std::exception& error) {
        std::cerr << "zorvel-probe: " << error.what() << "\n";
        status = 1;
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return status;
}
