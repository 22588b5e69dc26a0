// The developer's drag-test request, a file anyone can drop into the data folder: decoding it never throws,
// and whatever it holds, the drag it asks for stays within the clamps (a bounded distance, steps and pauses).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "MenuBarEngine/DragTestRequest.hpp"
#include "RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvel::DragTestRequest;
    const auto request = DragTestRequest::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!request) return 0;
    ZORVEL_FUZZ_CHECK(request->is_object());
    const auto parsed = DragTestRequest::from(*request);
    ZORVEL_FUZZ_CHECK(std::isfinite(parsed.deltaX) && std::abs(parsed.deltaX) <= DragTestRequest::maxDeltaX);
    const auto& gesture = parsed.gesture;
    ZORVEL_FUZZ_CHECK(std::isfinite(gesture.stepPx) && gesture.stepPx >= DragTestRequest::minStepPx &&
                      gesture.stepPx <= DragTestRequest::maxStepPx);
    for (const std::uint32_t pause : {gesture.hold, gesture.stepDelay, gesture.dwell, gesture.warpSettle,
                                      gesture.keySettle, gesture.preUpSettle, gesture.postUpSettle})
        ZORVEL_FUZZ_CHECK(pause <= DragTestRequest::maxPauseMicros);
    const auto record = parsed.record();
    ZORVEL_FUZZ_CHECK(record.at("kind") == "drag-test" && record.at("variant") == parsed.variant);
    return 0;
}
