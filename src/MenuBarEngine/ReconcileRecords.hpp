#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Runtime/Json.hpp"

namespace zorvel::ReconcileRecords {

// The diagnostics file the engines write these records to, one a line.
inline constexpr std::string_view logFile = "reconcile-log.jsonl";

// Why a run was skipped, or ended early, while the other menu-bar manager runs.
inline constexpr std::string_view competingManagerRuns = "Bartender is running";

// What a run's records say about its separators at the end.
struct Boundaries {
    bool threeZone = false;
    std::optional<double> hiddenMinX;  // absent when its window cannot be read
    std::optional<double> alwaysHiddenMinX;
};

struct RunSummary {
    std::string trigger;
    int passes = 0;
    bool settled = false;
    double wallSeconds = 0;  // since the run began
    std::int64_t cursorBorrowedMicros = 0;
    std::int64_t modeledSortMicros = 0;
    rt::json::Value moves = rt::json::Value::array();
    std::optional<std::string> aborted;
    rt::json::Value skipped = rt::json::Value::array();  // drags that could not start, with why
};

rt::json::Value timing(const RunSummary& run);
rt::json::Value runRecord(const RunSummary& run, const Boundaries& boundaries,
                          const std::vector<MenuBarItem>& items);
// The log line: the run record's trigger, passes, settled, timing, moves, aborted and skipped, without a kind.
rt::json::Value runLine(const rt::json::Value& runRecord);

rt::json::Value skipRecord();
rt::json::Value skipLine(const std::string& trigger);
rt::json::Value abortLine(const std::string& trigger, const std::string& reason, rt::json::Value geometry);

// What a drift run's trigger begins with; the drift signature follows it.
inline constexpr std::string_view driftPrefix = "drift:";

// The drift signature: the drifted items' bundle identifiers, sorted, repeats kept, joined with ",".
std::string driftSignature(const std::set<MenuBarItemID>& drifted);

// Counts a drift run's outcome against its signature; the give-up line when it is the third in a row that
// could not settle. Runs whose trigger is not a drift trigger leave the counts alone.
std::optional<rt::json::Value> noteDriftOutcome(const std::string& trigger, bool settled,
                                                std::map<std::string, std::int64_t>& fruitlessDrift);

}  // namespace zorvel::ReconcileRecords
