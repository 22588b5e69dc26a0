#include "MenuBarEngine/HiddenMenuBar.hpp"

#include "MenuBarEngine/ClickForwarder.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel {

namespace {

constexpr int maximumNudges = 3;
constexpr auto afterNudge = rt::seconds(0.5);

}  // namespace

rt::Task<bool> bringBackHiddenMenuBar(std::shared_ptr<platform::Screens> screens, std::shared_ptr<platform::Events> events,
                                      std::shared_ptr<platform::Cursor> cursor,
                                      std::shared_ptr<platform::StatusItem> icon, double x, PostInput post) {
    auto main = screens->mainScreen();
    if (!main || main->visibleFrame.maxY() < main->frame.maxY() - 0.5) co_return true;
    bool cameBack = false;
    for (int nudge = 0; nudge < maximumNudges && !cameBack; ++nudge) {
        std::function<void()> nudgeOnce = [events = events.get(), cursor = cursor.get(), x] {
            ClickForwarder::nudgeMenuBarReveal(*events, *cursor, x);
        };
        co_await post(nudgeOnce);
        co_await rt::sleep(afterNudge);
        auto button = icon->button();
        auto window = button ? button->window() : std::nullopt;
        cameBack = window && window->occlusionVisible;
    }
    co_return cameBack;
}

}  // namespace zorvel
