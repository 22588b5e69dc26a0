#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Runtime/Task.hpp"
#include "Runtime/Time.hpp"

namespace zorvel::classic {

// Checks at once and then every 50 ms until settled() holds (true) or `within` seconds ran out (false).
rt::Task<bool> waitForRevealToSettle(std::function<bool()> settled, double within);

}  // namespace zorvel::classic
