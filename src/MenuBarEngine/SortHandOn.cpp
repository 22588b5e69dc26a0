#include "MenuBarEngine/SortHandOn.hpp"

namespace zorvel {

bool sortHandsOn(std::string_view trigger, bool settled, bool progressed, bool somethingQueued) {
    return trigger == sortMyBarTrigger && !settled && progressed && !somethingQueued;
}

}  // namespace zorvel
