#include "MenuBarEngineClassic/ReconcilePacing.hpp"

#include <algorithm>

#include "MenuBarEngine/MoveCoordinator.hpp"

namespace zorvel::classic::ReconcilePacing {

double floorSeconds(int runs, int drags) {
    if (runs <= 0) return 0;
    const double ownSleeps = rt::toSeconds(beforeFirstLook + beforeRehiding + afterRehiding);
    // A run's closing sleeps already count towards the quiet the next one waits for.
    const double pauseBetweenRuns =
        std::max(0.0, quietBeforeDragging - rt::toSeconds(beforeRehiding + afterRehiding));
    const double quickestDrag =
        static_cast<double>(MoveCoordinator::shortestDragMicroseconds(MoveCoordinator::Gesture::standard)) /
        1e6;
    return runs * ownSleeps + (runs - 1) * pauseBetweenRuns + drags * quickestDrag;
}

}  // namespace zorvel::classic::ReconcilePacing
