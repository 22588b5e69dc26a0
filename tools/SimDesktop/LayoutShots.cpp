#include "LayoutShots.hpp"

#include <algorithm>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>

#include "QuickShots.hpp"
#include "ShotSteps.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/AppleEvents.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/DragPolicy.hpp"
#include "Sim/Displays.hpp"
#include "Sim/World.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Design/MenuBarColor.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"

namespace {

using shots::save;

// The Settings window of a running desktop app, with the presenters its panes show.
class Shooter {
public:
    Shooter(simdesktop::DesktopApp& app, simdesktop::DesktopWindow& desktop, rt::VirtualLoop& loop,
            std::filesystem::path folder)
        : app_(app), desktop_(desktop), loop_(loop), folder_(std::move(folder)) {}

    bool open() {
        settings_ = dynamic_cast<zorvel::QmlSettingsWindow*>(&app_.delegate().settingsWindow());
        if (!settings_) return false;
        settings_->show();
        settle();
        return true;
    }
    void close() {
        settings_->window()->close();
        settle();
    }
    void settle(rt::Duration time = rt::milliseconds(50)) {
        loop_.advance(time);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void choose(const char* pane) {
        settings_->root()->choose(pane);
        settle();
    }
    QObject* presenter(const char* name) const {
        return settings_->window()->rootObject()->property(name).value<QObject*>();
    }
    QObject* lane(const char* name) const { return presenter("arrange")->property(name).value<QObject*>(); }
    QQuickView& window() const { return *settings_->window(); }
    bool shoot(const std::string& name) { return shots::saveWhole(window(), folder_ / ("settings-" + name + ".png")); }
    // The chip of an item of the pane by its application; null, and said, when there is none.
    QQuickItem* chipOf(const std::string& bundle) {
        const auto key = QString::fromStdString(bundle + "#");
        const auto chips = shots::showing(window(), [&](const QQuickItem& item) {
            return item.property("stableKey").toString().startsWith(key);
        });
        if (chips.empty()) std::cout << "no chip of " << bundle << " in the pane\n";
        return chips.empty() ? nullptr : chips.front();
    }
    void escape() {
        shots::closePopups(window());
        settle();
    }
    // The main display's bar as the desktop draws it, the overlay's shadow included.
    bool shootBar(const std::string& name) {
        desktop_.refresh();
        auto& bar = desktop_.barView();
        const auto main = app_.world().displays().blueprints().front();
        const auto left = bar.toWidget({main.frame.minX(), 0}).toPoint();
        const QRect strip(left.x() + int(main.frame.width()) / 2, 0, int(main.frame.width()) / 2, 48);
        return save(bar.grab(strip).toImage(), folder_ / ("menu-bar-" + name + ".png"));
    }

private:
    simdesktop::DesktopApp& app_;
    simdesktop::DesktopWindow& desktop_;
    rt::VirtualLoop& loop_;
    std::filesystem::path folder_;
    zorvel::QmlSettingsWindow* settings_ = nullptr;
};

bool shootLayoutPane(Shooter& shooter, simdesktop::DesktopApp& app, const std::string& theme) {
    auto& model = *app.model();
    auto& world = app.world();
    bool ok = true;
    shooter.choose("arrange");
    // The bar's own pixels over a light and a dark desktop picture.
    model.setPixelPerfectIcons(true);
    for (auto picture : {sim::DesktopPicture::light, sim::DesktopPicture::dark}) {
        world.displays().setDesktopPicture(world.displays().blueprints().front().id, picture);
        // The lanes sample the bar's colour at most once a minute: let the last sample lapse, then reload them.
        shooter.settle(zorvel::design::MenuBarColor::reuseFor + rt::seconds(1));
        model.setPixelPerfectIcons(false);
        model.setPixelPerfectIcons(true);
        model.refresh();
        shooter.settle(rt::seconds(1));
        const std::string over = picture == sim::DesktopPicture::light ? "light" : "dark";
        ok &= shooter.shoot("arrange-pixel-perfect-" + over + "-picture-" + theme);
    }
    model.setPixelPerfectIcons(false);
    shooter.settle(rt::seconds(1));

    // A chip dragged over the hidden lane: the caret and the highlight.
    QMetaObject::invokeMethod(shooter.lane("hiddenLane"), "dragMoved", Q_ARG(double, 50));
    shooter.settle();
    ok &= shooter.shoot("arrange-drag-" + theme);
    QMetaObject::invokeMethod(shooter.lane("hiddenLane"), "dragExited");
    // The name label over a chip the mouse rests on.
    QMetaObject::invokeMethod(shooter.lane("shownLane"), "setHover", Q_ARG(int, 1), Q_ARG(bool, true));
    shooter.settle(rt::seconds(0.4));
    ok &= shooter.shoot("arrange-hover-" + theme);
    QMetaObject::invokeMethod(shooter.lane("shownLane"), "setHover", Q_ARG(int, 1), Q_ARG(bool, false));
    // A chip's move menu, opened with a right-click, and the help tag of an item that is not running.
    const std::string amphetamine = "com.if.Amphetamine";
    if (auto* chip = shooter.chipOf(amphetamine)) {
        shots::click(shooter.window(), shots::middleOf(*chip), true);
        shooter.settle();
        ok &= shooter.shoot("arrange-menu-" + theme);
        shooter.escape();
    } else {
        ok = false;
    }
    world.applications().quit(amphetamine);
    model.refresh();
    shooter.settle(rt::seconds(1));
    if (auto* chip = shooter.chipOf(amphetamine)) {
        chip->findChild<QQuickItem*>("helpTag")->setProperty("delay", 0);
        shots::pointAt(shooter.window(), shots::middleOf(*chip));
        shooter.settle(rt::seconds(0.4));
        ok &= shooter.shoot("arrange-help-tag-" + theme);
        shots::pointAt(shooter.window(), {2, 2});
        shooter.settle();
    } else {
        ok = false;
    }
    world.applications().launch(amphetamine);
    model.refresh();
    shooter.settle(rt::seconds(1));

    // Not trusted, and another manager running.
    world.faults().accessibilityUntrusted = true;
    sim::ApplicationSpec other;
    other.bundleIdentifier = "com.surteesstudios.Bartender";
    other.name = "Bartender";
    other.running = false;
    if (!world.applications().application(*other.bundleIdentifier)) world.applications().add(other);
    world.applications().launch(*other.bundleIdentifier);
    model.refresh();
    shooter.settle(rt::seconds(1));
    ok &= shooter.shoot("arrange-banners-" + theme);
    world.applications().quit(*other.bundleIdentifier);
    world.faults().accessibilityUntrusted = false;
    model.refresh();
    shooter.settle(rt::seconds(1));
    return ok;
}

bool shootStyle(Shooter& shooter, simdesktop::DesktopApp& app, const std::string& theme) {
    auto& model = *app.model();
    bool ok = true;
    shooter.choose("appearance");
    zorvel::Appearance tint;
    tint.tintEnabled = true;
    tint.tintHex = "#3A6FD8";
    tint.tintOpacity = 0.35;
    tint.cornerRadius = 8;
    model.setAppearance(tint);
    shooter.settle();
    ok &= shooter.shoot("appearance-tint-" + theme);
    // The colour card, open under its well.
    if (const auto wells = shots::showing(shooter.window(), "name", "Color"); wells.size() == 1) {
        shots::click(shooter.window(), shots::middleOf(*wells.front()));
        shooter.settle();
        ok &= shooter.shoot("appearance-color-" + theme);
        shooter.escape();
    }

    // The bar under each of the overlay's layers, and under all three.
    zorvel::Appearance edge;
    edge.borderEnabled = true;
    zorvel::Appearance shadow;
    shadow.shadowEnabled = true;
    zorvel::Appearance all = tint;
    all.borderEnabled = true;
    all.shadowEnabled = true;
    for (const auto& [name, look] : {std::pair{"tint", tint}, {"edge", edge}, {"shadow", shadow}, {"all", all}}) {
        model.setAppearance(look);
        shooter.settle();
        ok &= shooter.shootBar("overlay-" + std::string(name) + "-" + theme);
    }
    model.setAppearance({});
    shooter.settle();
    return ok;
}

bool shootSpacing(Shooter& shooter, simdesktop::DesktopApp& app, const std::string& theme) {
    bool ok = true;
    shooter.choose("spacing");
    auto* spacing = shooter.presenter("spacing");
    QMetaObject::invokeMethod(spacing, "setOverriding", Q_ARG(bool, true));
    QMetaObject::invokeMethod(spacing, "setPoints", Q_ARG(double, 10));
    shooter.settle(rt::seconds(1));
    ok &= shooter.shoot("spacing-logout-" + theme);
    app.mac().appleEvents->setLogoutAnswer(sim::AppleEvents::LogoutAnswer::refusedByMacOS, rt::seconds(0));
    QMetaObject::invokeMethod(spacing, "logOut");
    shooter.settle(rt::seconds(1));
    ok &= shooter.shoot("spacing-refused-" + theme);
    QMetaObject::invokeMethod(spacing, "revert");
    shooter.settle(rt::seconds(1));
    return ok;
}

// Zorvel's icon dragged left of its separators on the screen (the always-hidden one, still tucked, stands past
// its left edge) and held there (it no longer follows a drag), so the engine holds hiding back and the pane
// says why. False when the icon has no frame to drag from.
bool blockHiding(Shooter& shooter, simdesktop::DesktopApp& app) {
    auto& world = app.world();
    auto& bar = world.menuBar();
    const auto h = world.displays().primaryDisplayHeight();
    auto frame = app.engine()->iconFrame();
    if (!frame) return false;
    auto icon = sim::toGlobal(*frame, h);
    world.person().clickAt({icon.midX(), icon.midY()}, platform::MouseButton::right);  // the separators narrow
    shooter.settle(rt::seconds(1));
    const auto ours = bar.itemsOf(world.applications().thisProcess());
    double leftmost = icon.minX();
    for (auto id : ours)
        if (auto placed = bar.placed(id); placed && placed->globalFrame.minX() >= 0)
            leftmost = std::min(leftmost, placed->globalFrame.minX());
    world.person().commandDrag({icon.midX(), icon.midY()}, {leftmost - 6, icon.midY()}, rt::seconds(0.3));
    shooter.settle(rt::seconds(1));
    const auto self = world.applications().byPid(world.applications().thisProcess());
    bar.setDragPolicy(self->blueprint.key(), "zorvel-icon-v2", {sim::DragPolicy::Kind::neverMovable});
    app.model()->refresh();
    shooter.settle(rt::seconds(60));
    return app.model()->hidingBlocked().has_value();
}

}  // namespace

bool writeLayoutPanes(const std::filesystem::path& folder, const std::filesystem::path& home) {
    bool ok = true;
    {
        rt::VirtualLoop loop;
        std::filesystem::create_directories(home);
        simdesktop::DesktopApp app(loop, {home, {}, {}}, std::make_shared<simdesktop::DesignTokens>());
        simdesktop::DesktopWindow desktop(app);
        app.launch();
        loop.advance(rt::seconds(3));
        app.model()->completeOnboarding();
        for (const auto& pane : zorvel::SettingsPanes::all()) app.model()->markGuideSeen(std::string(pane.rawValue));
        desktop.resize(desktop.barView().width() + 360, desktop.barView().height() + 4);
        Shooter shooter(app, desktop, loop, folder);
        for (bool dark : {false, true}) {
            const std::string theme = dark ? "dark" : "light";
            app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
            app.mac().appearance->setDark(dark);
            if (!shooter.open()) return false;
            ok &= shootLayoutPane(shooter, app, theme);
            ok &= shootStyle(shooter, app, theme);
            ok &= shootSpacing(shooter, app, theme);
            shooter.close();
        }
        if (blockHiding(shooter, app)) {
            for (bool dark : {false, true}) {
                const std::string theme = dark ? "dark" : "light";
                app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
                app.mac().appearance->setDark(dark);
                if (!shooter.open()) return false;
                shooter.choose("arrange");
                shooter.settle(rt::seconds(1));
                ok &= shooter.shoot("arrange-hiding-blocked-" + theme);
                shooter.close();
            }
        } else {
            std::cout << "hiding was not held back: no picture of its banner\n";
            ok = false;
        }
        app.terminate();
    }
    // On OS 27 the default laptop's notch hides an item: its chip wears the orange dot and says why. An item
    // moved into the always-hidden lane, which this crowded bar has no room to draw, wears the pin.
    {
        rt::VirtualLoop loop;
        const auto notched = home / "os27";
        std::filesystem::create_directories(notched);
        simdesktop::DesktopApp app(loop, {notched, {}, {}, std::nullopt, platform::OperatingSystemVersion{27, 0, 0}},
                                   std::make_shared<simdesktop::DesignTokens>());
        simdesktop::DesktopWindow desktop(app);
        app.launch();
        loop.advance(rt::seconds(3));
        app.model()->completeOnboarding();
        app.model()->markGuideSeen("arrange");
        Shooter shooter(app, desktop, loop, folder);
        auto shootHelpTag = [&](const std::string& bundle, const std::string& name) {
            auto* chip = shooter.chipOf(bundle);
            if (!chip) return false;
            chip->findChild<QQuickItem*>("helpTag")->setProperty("delay", 0);
            shots::pointAt(shooter.window(), shots::middleOf(*chip));
            shooter.settle(rt::seconds(0.4));
            const bool shot = shooter.shoot(name);
            shots::pointAt(shooter.window(), {2, 2});
            return shot;
        };
        const std::string onePassword = "com.agilebits.onepassword7";
        for (bool dark : {false, true}) {
            const std::string theme = dark ? "dark" : "light";
            app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
            if (!shooter.open()) return false;
            shooter.choose("arrange");
            shooter.settle(rt::seconds(1));
            ok &= shootHelpTag("com.if.Amphetamine", "arrange-notch-" + theme);
            if (!dark) {
                // The run that follows the move has ended when the window opens again.
                for (const auto& item : app.model()->items(zorvel::Section::shown))
                    if (item.id.bundleID == onePassword) app.model()->move(item.id, zorvel::Section::alwaysHidden);
                shooter.close();
                shooter.settle(rt::seconds(10));
                if (!shooter.open()) return false;
                shooter.choose("arrange");
                shooter.settle(rt::seconds(1));
            }
            ok &= shootHelpTag(onePassword, "arrange-no-room-" + theme);
            shooter.close();
        }
        app.terminate();
    }
    // The windows' textures go with their scene graphs, which Qt deletes later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}
