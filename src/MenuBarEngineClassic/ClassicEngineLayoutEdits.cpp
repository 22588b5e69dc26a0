#include <algorithm>

#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/MainThread.hpp"

namespace zorvel::classic {

rt::Task<void> ClassicEngine::apply(SectionLayout layout) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    fruitlessDrift_.clear();
    storedLayout_ = layout.normalized();
    // The layout as passed; the refresh below reports the normalised one when it differs.
    if (onLayoutChanged_) onLayoutChanged_(layout);
    co_await refresh();
}

rt::Task<void> ClassicEngine::move(MenuBarItemID id, SectionPlacement placement) {
    RT_ASSERT_MAIN_THREAD(loop_);
    forgetPlacement(id);
    unmovable_.erase(id);

    auto lane = storedLayout_.ids(placement.section);
    const auto length = static_cast<std::int64_t>(lane.size());
    const auto at = placement.index ? std::clamp<std::int64_t>(*placement.index, 0, length) : length;
    lane.insert(lane.begin() + at, id);
    storedLayout_.sections[placement.section] = std::move(lane);
    storedLayout_ = storedLayout_.normalized();
    if (onLayoutChanged_) onLayoutChanged_(storedLayout_);

    for (auto& item : lastItems_)
        if (item.id == id) item.section = placement.section;
    itemsStream_.yield(lastItems_);
    co_return;
}

}  // namespace zorvel::classic
