#include "SimDesktop/HeadlessSession.hpp"

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"
#include "Sim/BarReport.hpp"
#include "Sim/Coordinates.hpp"
#include "SimDesktop/DesktopApp.hpp"

namespace simdesktop {

namespace {

constexpr auto pollEvery = rt::milliseconds(50);
constexpr const char* movedItem = "com.agilebits.onepassword7";

// True once `condition` holds; false when `limit` passed first.
rt::Task<bool> waitFor(std::function<bool()> condition, rt::Duration limit) {
    for (rt::Duration waited{}; waited < limit; waited += pollEvery) {
        if (condition()) co_return true;
        co_await rt::sleep(pollEvery);
    }
    co_return condition();
}

void show(DesktopApp& app, const HeadlessSession::Print& print, const std::string& step) {
    print(step + "\n" + sim::BarReport::text(app.world()));
}

// The person right-clicks Zorvel's icon: with the default setting that reveals, or hides again.
void rightClickIcon(DesktopApp& app) {
    auto frame = app.engine()->iconFrame();
    if (!frame) return;
    auto& world = app.world();
    auto global = sim::toGlobal(*frame, world.displays().primaryDisplayHeight());
    world.person().clickAt({global.midX(), global.midY()}, platform::MouseButton::right);
}

// 1Password, at the left end of the default Mac's shown lane; on another Mac the first item of that lane.
std::optional<zorvel::MenuBarItem> itemToMove(const std::vector<zorvel::MenuBarItem>& shown) {
    auto preferred = std::ranges::find_if(shown, [](const auto& item) { return item.id.bundleID == movedItem; });
    if (preferred != shown.end()) return *preferred;
    if (shown.empty()) return std::nullopt;
    return shown.front();
}

}  // namespace

rt::Task<void> HeadlessSession::run(DesktopApp* app, Print print, std::optional<double> playFor) {
    rt::MainLoop* loop = (co_await rt::currentContext())->loop;
    const auto began = loop->now();
    co_await waitFor([app] { return app->launchTuckDone(); }, rt::seconds(20));
    // A plain pointer (the app owns the engine): GCC 12 destroys an awaited temporary's captures twice.
    zorvel::MenuBarEngine* engine = app->engine().get();
    show(*app, print, "1. Zorvel has started and tucked the hidden lane away.");

    rightClickIcon(*app);
    co_await waitFor([engine] { return engine->isRevealed(); }, rt::seconds(5));
    show(*app, print, "2. A right-click on Zorvel's icon reveals the hidden items.");

    rightClickIcon(*app);
    co_await waitFor([engine] { return !engine->isRevealed(); }, rt::seconds(5));
    show(*app, print, "3. Another right-click hides them again.");

    // The person drags an item into the hidden lane in Settings; the model reconciles shortly after.
    auto model = app->model();
    if (auto moved = itemToMove(model->items(zorvel::Section::shown))) {
        model->move(moved->id, zorvel::Section::hidden);
        co_await rt::sleep(zorvel::AppModel::reconcileDelay + rt::milliseconds(100));
        co_await waitFor([app] { return !app->reconcileBusy(); }, rt::seconds(30));
        auto pid = app->world().applications().pidOf(moved->id.bundleID);
        auto onBar = pid ? app->world().menuBar().itemsOf(*pid) : std::vector<sim::ItemId>{};
        auto placed = onBar.empty() ? std::nullopt : app->world().menuBar().placed(onBar.front());
        bool hidden = placed && placed->visibility == sim::ItemVisibility::offScreen;
        show(*app, print,
             "4. " + moved->appName + " moved to the hidden lane and the bar reconciled: " +
                 (hidden ? "it now waits behind the separator." : "the engine left it where it was."));
    } else {
        print("The shown lane is empty; nothing to move.");
    }

    if (!playFor) co_return;
    const auto end = began + rt::seconds(*playFor);
    if (loop->now() < end) co_await rt::sleep(end - loop->now());
    show(*app, print, "5. The scenario has run for its " + std::to_string(static_cast<long long>(*playFor)) + " seconds.");
}

}  // namespace simdesktop
