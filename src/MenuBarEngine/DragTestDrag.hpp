#pragma once

#include <functional>
#include <map>
#include <memory>

#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/SynthesizedInput.hpp"
#include "Platform/Geometry.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// What the harness's single drag needs of the engine that runs it.
struct DragTestBar {
    std::function<rt::Task<void>()> refresh;
    // The frames the latest refresh read; looked up again after the second refresh.
    std::function<const std::map<MenuBarItemID, platform::Rect>&()> frames;
    std::function<rt::json::Value()> snapshot;
};

// The drag test's drag, on a bar both engines have revealed: the bar is read, the request's item dragged by its
// distance with the cursor given back at once, the bar read again, and `record` gets both pictures of the bar
// and the outcome ("item not on the bar" when no drawn item has the bundle identifier).
rt::Task<rt::json::Value> dragTestDrag(std::shared_ptr<SynthesizedInput> input, DragTestRequest request,
                                       DragTestBar bar, rt::json::Value record);

}  // namespace zorvel
