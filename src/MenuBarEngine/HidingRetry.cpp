#include "MenuBarEngine/HidingRetry.hpp"

#include <utility>

namespace zorvel::HidingRetry {

rt::json::Value attemptRecord(std::int64_t attempt, bool iconSafelyRightmost, rt::json::Value geometry) {
    return {{"kind", "tuck-recovery"},
            {"attempt", attempt},
            {"iconSafelyRightmost", iconSafelyRightmost},
            {"geometry", std::move(geometry)}};
}

rt::json::Value askedForRecord(rt::json::Value geometry) {
    return {{"kind", "tuck-recovery"}, {"attempt", 0}, {"reason", "asked for"}, {"geometry", std::move(geometry)}};
}

}  // namespace zorvel::HidingRetry
