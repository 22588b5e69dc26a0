#include "MenuBarEngine/DragTestRequest.hpp"

#include "MenuBarEngine/DragPhase.hpp"
#include "Runtime/Files.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvel {

namespace {

// The developer switch: without it a request file in the data folder does nothing.
constexpr std::string_view harnessArgument = "--drag-test-harness";
constexpr std::string_view harnessVariable = "ZORVEL_DRAG_TEST_HARNESS";
constexpr auto requestFile = "drag-test.json";

using MoveCoordinator::Gesture;

std::optional<double> finiteNumber(const rt::json::Value& request, const char* key) {
    auto found = request.find(key);
    if (found == request.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

const Gesture& baseGesture(const std::string& variant) {
    if (variant == "commandKey") return Gesture::commandKeyGesture;
    if (variant == "humanLike") return Gesture::humanLike;
    if (variant == "both") return Gesture::both;
    return Gesture::standard;
}

}  // namespace

DragTestRequest DragTestRequest::from(const rt::json::Value& request) {
    DragTestRequest parsed;
    if (auto command = request.find("command"); command != request.end() && command->is_string()) {
        parsed.command = command->get<std::string>();
    }
    if (auto batch = request.find("batch"); batch != request.end() && batch->is_boolean()) {
        parsed.batch = batch->get<bool>();
    }
    if (auto bundle = request.find("bundleID"); bundle != request.end() && bundle->is_string()) {
        parsed.bundleID = bundle->get<std::string>();
    }
    if (auto deltaX = finiteNumber(request, "deltaX"))
        parsed.deltaX = std::clamp(*deltaX, -maxDeltaX, maxDeltaX);
    if (auto variant = request.find("variant"); variant != request.end() && variant->is_string()) {
        parsed.variant = variant->get<std::string>();
    }
    parsed.gesture = baseGesture(parsed.variant);

    auto pause = [&](const char* key, std::uint32_t& field) {
        if (auto micros = finiteNumber(request, key)) {
            field = static_cast<std::uint32_t>(std::clamp(std::trunc(*micros), 0.0, maxPauseMicros));
        }
    };
    pause("hold", parsed.gesture.hold);
    if (auto step = finiteNumber(request, "stepPx"))
        parsed.gesture.stepPx = std::clamp(*step, minStepPx, maxStepPx);
    pause("stepDelay", parsed.gesture.stepDelay);
    pause("dwell", parsed.gesture.dwell);
    pause("warpSettle", parsed.gesture.warpSettle);
    pause("keySettle", parsed.gesture.keySettle);
    pause("preUpSettle", parsed.gesture.preUpSettle);
    pause("postUpSettle", parsed.gesture.postUpSettle);
    return parsed;
}

bool DragTestRequest::harnessEnabled(const platform::ProcessInfo& processInfo) {
    const auto arguments = processInfo.arguments();
    if (std::ranges::find(arguments, harnessArgument) != arguments.end()) return true;
    const auto environment = processInfo.environment();
    auto variable = environment.find(std::string(harnessVariable));
    return variable != environment.end() && !variable->second.empty() && variable->second != "0";
}

std::optional<rt::json::Value> DragTestRequest::take(const std::filesystem::path& folder, bool busy) {
    const auto path = folder / requestFile;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || busy) return std::nullopt;
    const auto text = rt::files::read(path);
    std::filesystem::remove(path, error);
    return text ? decode(*text) : std::nullopt;
}

std::optional<rt::json::Value> DragTestRequest::decode(std::string_view text) {
    try {
        auto request = rt::json::parse(text);
        if (request.is_object()) return request;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

rt::json::Value DragTestRequest::record() const {
    return {{"kind", "drag-test"}, {"item", bundleID.value_or("")}, {"variant", variant}, {"deltaX", deltaX}};
}

void DragTestRequest::addOutcome(rt::json::Value& record, double fromX, double toX, double afterX) {
    record["fromX"] = fromX;
    record["toX"] = toX;
    record["afterX"] = afterX;
    record["took"] = afterX != -1 && std::abs(afterX - fromX) > DragPhase::tookThreshold;
}

SectionLayout withHiddenReversed(SectionLayout layout) {
    auto& hidden = layout.sections[Section::hidden];
    std::reverse(hidden.begin(), hidden.end());
    return layout.normalized();
}

}  // namespace zorvel
