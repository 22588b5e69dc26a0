#include "MenuBarEngine/ReconcileRecords.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::ReconcileRecords {

namespace {

constexpr std::int64_t giveUpAfter = 3;

double numberOr0(const rt::json::Value& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_number() ? found->get<double>() : 0;
}

}  // namespace

rt::json::Value timing(const RunSummary& run) {
    double distance = 0;
    for (const auto& move : run.moves)
        distance += std::abs(numberOr0(move, "toX") - numberOr0(move, "fromX"));
    return {{"wallMs", static_cast<std::int64_t>(run.wallSeconds * 1000)},
            {"cursorBorrowMs", run.cursorBorrowedMicros / 1000},
            {"drags", run.moves.size()},
            {"dragDistancePx", static_cast<std::int64_t>(distance)},
            {"modeledSortMs", run.modeledSortMicros / 1000}};
}

rt::json::Value runRecord(const RunSummary& run, const Boundaries& boundaries,
                          const std::vector<MenuBarItem>& items) {
    auto itemRecords = rt::json::Value::array();
    for (const auto& item : items) {
        itemRecords.push_back(
            {{"name", item.appName}, {"section", rawValue(item.section)}, {"midX", item.frame.midX()}});
    }
    rt::json::Value record{{"kind", "reconcile"},
                           {"trigger", run.trigger},
                           {"passes", run.passes},
                           {"settled", run.settled},
                           {"timing", timing(run)},
                           {"threeZone", boundaries.threeZone},
                           {"boundaryX", boundaries.hiddenMinX.value_or(-1)},
                           {"alwaysBoundaryX", boundaries.alwaysHiddenMinX.value_or(-1)},
                           {"moves", run.moves},
                           {"items", std::move(itemRecords)}};
    if (run.aborted) record["aborted"] = *run.aborted;
    if (!run.skipped.empty()) record["skipped"] = run.skipped;
    return record;
}

rt::json::Value runLine(const rt::json::Value& runRecord) {
    rt::json::Value line = rt::json::Value::object();
    for (const char* key : {"trigger", "passes", "settled", "timing", "moves", "aborted", "skipped"}) {
        if (runRecord.contains(key)) line[key] = runRecord[key];
    }
    return line;
}

rt::json::Value skipRecord() {
    return {{"kind", "reconcile-skipped"}, {"reason", competingManagerRuns}};
}

rt::json::Value skipLine(const std::string& trigger) {
    return {{"trigger", trigger}, {"skipped", competingManagerRuns}};
}

rt::json::Value abortLine(const std::string& trigger, const std::string& reason, rt::json::Value geometry) {
    rt::json::Value line{{"trigger", trigger}, {"aborted", reason}};
    if (!geometry.is_null()) line["geometry"] = std::move(geometry);
    return line;
}

std::string driftSignature(const std::set<MenuBarItemID>& drifted) {
    std::vector<std::string> bundles;
    for (const auto& id : drifted) bundles.push_back(id.bundleID);
    std::ranges::sort(bundles);
    std::string signature;
    for (const auto& bundle : bundles) signature += (signature.empty() ? "" : ",") + bundle;
    return signature;
}

std::optional<rt::json::Value> noteDriftOutcome(const std::string& trigger, bool settled,
                                                std::map<std::string, std::int64_t>& fruitlessDrift) {
    if (!trigger.starts_with(driftPrefix)) return std::nullopt;
    const std::string signature = trigger.substr(driftPrefix.size());
    if (settled) {
        fruitlessDrift.erase(signature);
        return std::nullopt;
    }
    if (++fruitlessDrift[signature] != giveUpAfter) return std::nullopt;
    return rt::json::Value{
        {"kind", "drift-given-up"},
        {"items", signature},
        {"reason", std::to_string(giveUpAfter) +
                       " runs could not settle them; waiting for an app, display or layout change"}};
}

}  // namespace zorvel::ReconcileRecords
