#pragma once

#include "Runtime/Time.hpp"

namespace zorvel::classic::ReconcilePacing {

// The waits of a reconcile run that no bar can shorten.

// How long the person's input must have been quiet before the first drag.
inline constexpr double quietBeforeDragging = 1.5;
// From a settled reveal to the first look at the bar: the separators' new lengths reach the bar.
inline constexpr auto beforeFirstLook = rt::seconds(0.12);
// From the last drag to hiding again: the bar finishes its own reflow.
inline constexpr auto beforeRehiding = rt::seconds(0.35);
// From hiding to the closing look: the lanes slide away.
inline constexpr auto afterRehiding = rt::seconds(0.25);

}  // namespace zorvel::classic::ReconcilePacing
