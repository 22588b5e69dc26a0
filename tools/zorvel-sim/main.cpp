// zorvel-sim: runs a simulated Mac headless on the virtual clock and prints its menu bar.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/BarReport.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/ScenarioFile.hpp"
#include "Sim/World.hpp"

namespace {

constexpr std::string_view usage = R"(Usage: zorvel-sim [options] [SCENARIO.json]

Builds a simulated Mac from a scenario (the default Mac when none is given), runs its
script on a virtual clock and prints the menu bar: every status item from left to right
with its owner, x, width and whether it is visible, off-screen, in the notch or under
the frontmost application's menus. Nothing waits on the wall clock.

Options:
  --for SECONDS         how long to run, up to 1000000 (default: the scenario's "duration")
  --json                print the bar as JSON instead of a table
  --root DIR            the simulated Mac's home folder, made when missing (default: a
                        temporary folder, removed afterwards)
  --write-default FILE  write the default scenario to FILE (a starting point for your
                        own) and exit
  --help                show this text

A scenario is a JSON object with "displays", "applications" (each with its status
"items", listed left to right), optional "menuBar", "thisProcess", "faults", "power",
"wifi", "focus", "iCloud", the app's stored state under "zorvel", a "script" of steps
at a time ("at") or at a moment ("when": "dragStarts" or "scanBegins"), and "duration".
Times run from 0 to 1000000 seconds. A malformed file is reported with the key and
what was expected.
)";

struct Options {
    std::optional<std::filesystem::path> scenario;
    std::optional<double> seconds;
    bool json = false;
    std::optional<std::filesystem::path> root;
    std::optional<std::filesystem::path> writeDefault;
};

[[noreturn]] void failUsage(const std::string& message) {
    std::cerr << "zorvel-sim: " << message << "\nTry 'zorvel-sim --help'.\n";
    std::exit(2);
}

Options parseOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) failUsage(std::string(arg) + " needs a value");
            return std::string(args[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            std::exit(0);
        } else if (arg == "--for") {
            auto text = value();
            char* end = nullptr;
            double seconds = std::strtod(text.c_str(), &end);
            // Also refuses inf and nan: the comparisons fail for nan.
            if (end == text.c_str() || *end != '\0' || !(seconds >= 0 && seconds <= sim::ScenarioFile::maxSeconds)) {
                failUsage("--for needs a number of seconds from 0 to " +
                          std::to_string(static_cast<long long>(sim::ScenarioFile::maxSeconds)));
            }
            options.seconds = seconds;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--root") {
            options.root = value();
            std::error_code error;
            if (std::filesystem::exists(*options.root, error) && !std::filesystem::is_directory(*options.root, error))
                failUsage("--root needs a folder, and " + options.root->string() + " is not one");
        } else if (arg == "--write-default") {
            options.writeDefault = value();
        } else if (arg.starts_with("-")) {
            failUsage("unknown option " + std::string(arg));
        } else if (options.scenario) {
            failUsage("only one scenario file can be given");
        } else {
            options.scenario = std::string(arg);
        }
    }
    return options;
}

// A fresh folder for the simulated Mac's home, removed when the run ends.
class TemporaryRoot {
public:
    TemporaryRoot() {
        auto pattern = (std::filesystem::temp_directory_path() / "zorvel-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv);
    try {
        if (options.writeDefault) {
            rt::files::writeAtomically(*options.writeDefault, sim::ScenarioFile::write(sim::defaultScenario()) + "\n");
            return 0;
        }
        auto scenario = options.scenario ? sim::ScenarioFile::load(*options.scenario) : sim::defaultScenario();
        std::optional<TemporaryRoot> temporary;
        if (!options.root) temporary.emplace();
        auto root = options.root ? *options.root : temporary->path();

        rt::VirtualLoop loop;
        auto world = sim::World::create(loop, root, scenario);
        loop.advance(rt::seconds(options.seconds.value_or(scenario.duration)));
        if (options.json) {
            std::cout << rt::json::write(sim::BarReport::json(*world), rt::json::Style::pretty) << "\n";
        } else {
            std::cout << sim::BarReport::text(*world);
        }
        return 0;
    } catch (const sim::ScenarioError& e) {
        std::cerr << "zorvel-sim: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zorvel-sim: " << e.what() << "\n";
        return 1;
    }
}
