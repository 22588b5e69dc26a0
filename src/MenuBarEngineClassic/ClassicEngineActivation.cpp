#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngine/ClickForwarder.hpp"
#include "MenuBarEngine/HiddenMenuBar.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

rt::Task<void> ClassicEngine::activate(MenuBarItemID id, ClickKind click) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    if (!lastFrames_.contains(id)) throw EngineError::itemNotFound();
    co_await refresh();
    auto found = lastFrames_.find(id);
    if (found == lastFrames_.end()) throw EngineError::itemNotFound();
    const platform::Rect frame = found->second;

    const bool menuBarCameBack = co_await bringBackHiddenMenuBar(
        services_.screens, services_.events, services_.cursor, separatorController_->icon(), frame.midX(),
        [this](std::function<void()> events) { return input_->run(std::move(events)); });

    const auto kind = ClickForwarder::buttonKind(click);
    auto recordAndClick = [&](const platform::Rect& at, bool wasTucked) -> rt::Task<void> {
        return [](std::shared_ptr<ClassicEngine> engine, MenuBarItemID id, platform::Rect at, bool wasTucked,
                  bool cameBack, ClickForwarder::ClickButtonKind kind) -> rt::Task<void> {
            engine->diagnostics_.recordActivationClick(id, at, wasTucked, cameBack);
            std::function<void()> click = [events = engine->services_.events, cursor = engine->services_.cursor,
                                           point = platform::Point{at.midX(), at.midY()},
                                           kind] { ClickForwarder::click(*events, *cursor, point, kind); };
            co_await engine->input_->run(click);
        }(self, id, at, wasTucked, menuBarCameBack, kind);
    };

    // An item under the camera housing is on the screen, but nothing there can be clicked.
    const auto notch = NotchSpans::of(*services_.screens);
    if (!(frame.midX() < 0) && !notch.obscures(frame)) {
        co_await recordAndClick(frame, false);
        co_return;
    }

    const bool alwaysHidden = storedLayout_.section(id) == Section::alwaysHidden;
    co_await setHiddenRevealed(true, alwaysHidden, "activate", false);
    for (double wait : {0.35, 0.4}) {
        co_await rt::sleep(rt::seconds(wait));
        co_await refresh();
        auto after = lastFrames_.find(id);
        if (after != lastFrames_.end() && after->second.midX() > 0 && !notch.obscures(after->second)) {
            co_await recordAndClick(after->second, true);
            co_return;
        }
    }
    diagnostics_.recordActivationGaveUp(id);
    throw EngineError::itemNotFound();
}

}  // namespace zorvel::classic
