#include "MenuBarEngine/DragTestDrag.hpp"

#include <algorithm>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel {

rt::Task<rt::json::Value> dragTestDrag(std::shared_ptr<SynthesizedInput> input, DragTestRequest request,
                                       DragTestBar bar, rt::json::Value record) {
    rt::MainLoop* loop = (co_await rt::currentContext())->loop;
    co_await bar.refresh();
    const auto& frames = bar.frames();
    auto found = std::ranges::find_if(frames, [&](const auto& entry) {
        return entry.first.bundleID == *request.bundleID && entry.second.width() > 0;
    });
    if (found == frames.end()) {
        record["outcome"] = "item not on the bar";
        co_return record;
    }
    const MenuBarItemID id = found->first;
    const platform::Point from{found->second.midX(), found->second.midY()};
    const platform::Point to{from.x + request.deltaX, from.y};
    record["before"] = bar.snapshot();
    const auto dragStart = loop->now();
    co_await input->performDrag(from, to, request.gesture);
    record["dragMs"] = rt::toMilliseconds(loop->now() - dragStart);
    input->endCursorSession();
    co_await rt::sleep(rt::seconds(0.3));
    co_await bar.refresh();
    record["after"] = bar.snapshot();
    const auto& after = bar.frames();
    auto moved = after.find(id);
    DragTestRequest::addOutcome(record, from.x, to.x, moved == after.end() ? -1 : moved->second.midX());
    co_return record;
}

}  // namespace zorvel
