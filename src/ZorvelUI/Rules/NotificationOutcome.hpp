#pragma once

#include <string>

#include "Runtime/Json.hpp"

namespace zorvel {

// The rule log's record of what became of one notification.
inline rt::json::Value notificationOutcome(std::string outcome) {
    return rt::json::Value{{"kind", "notification"}, {"outcome", std::move(outcome)}};
}

}  // namespace zorvel
