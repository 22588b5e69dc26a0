#include "SettingsShots.hpp"

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>

#include "QuickShots.hpp"
#include "ShotSteps.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/Cloud.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelCore/CloudSync.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"
#include "ZorvelUI/Settings/SettingsPane.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"

namespace {

using shots::save;
using shots::settle;

// Everything optional on show: an update on offer, profiles with a hot key, a file that did not save and one
// set aside at the start (the sync note is written before the launch).
void furnish(simdesktop::DesktopApp& app, rt::VirtualLoop& loop) {
    auto& model = *app.model();
    model.completeOnboarding();
    model.saveProfileFromCurrent("Work");
    model.saveProfileFromCurrent("Travel, with the calendar and the VPN shown");
    model.setProfileShortcut(zorvel::KeyShortcut{18, zorvel::KeyShortcut::control | zorvel::KeyShortcut::option},
                             model.profiles().profiles[0].id);
    model.setUpdateStatus({zorvel::UpdateAvailability::available("1.5"), false, false, model.currentDate(), true});
    model.setAutomaticUpdateChecks(true);
    // A layout file that cannot be replaced: the next layout write fails.
    const auto layout = zorvel::ZorvelPaths(*app.world().fileLocations()).root() / "layout.json";
    std::filesystem::remove(layout);
    std::filesystem::create_directories(layout / "blocked");
    if (!model.items(zorvel::Section::shown).empty())
        model.move(model.items(zorvel::Section::shown).front().id, zorvel::Section::hidden);
    loop.advance(rt::seconds(2));
}

bool shootSettings(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& folder,
                   const std::string& theme) {
    auto* settings = dynamic_cast<zorvel::QmlSettingsWindow*>(&app.delegate().settingsWindow());
    if (!settings) return false;
    settings->show();
    settle(loop);
    auto& root = *settings->root();
    auto& window = *settings->window();
    bool ok = true;
    for (const auto& pane : zorvel::SettingsPanes::all()) {
        const std::string name(pane.rawValue);
        root.choose(QString::fromStdString(name));
        settle(loop);
        ok &= shots::saveWhole(window, folder / ("settings-" + name + "-" + theme + ".png"));
        root.openGuide();
        settle(loop);
        ok &= shots::saveAsShown(window, folder / ("settings-guide-" + name + "-" + theme + ".png"));
        root.guideDone();
        settle(loop);
    }
    // A profile's menu, open under its button.
    root.choose("profiles");
    settle(loop);
    if (const auto more = shots::showing(window, "label", "More actions for Work"); more.size() == 1) {
        shots::click(window, shots::middleOf(*more.front()));
        settle(loop);
        ok &= shots::saveWhole(window, folder / ("settings-profiles-menu-" + theme + ".png"));
        shots::closePopups(window);
        settle(loop);
    } else {
        std::cout << "the Work profile has no menu\n";
        ok = false;
    }
    root.choose("general");
    settle(loop);
    auto* backup = window.rootObject()->property("backup").value<QObject*>();
    const auto file = folder / "team-setup.json";
    QMetaObject::invokeMethod(backup, "chooseImport",
                              Q_ARG(QUrl, QUrl::fromLocalFile(QString::fromStdString(file.string()))));
    settle(loop);
    ok &= shots::saveAsShown(window, folder / ("settings-import-" + theme + ".png"));
    QMetaObject::invokeMethod(backup, "cancelImport");
    window.close();
    settle(loop);
    return ok;
}

bool shootWelcome(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& folder,
                  const std::string& theme) {
    if (app.model()->onReplayOnboarding) app.model()->onReplayOnboarding();
    settle(loop);
    auto* window = qobject_cast<QQuickView*>(app.windows().visibleWindow("Welcome to Zorvel"));
    if (!window || !window->rootObject()) {
        std::cout << "the welcome window did not open\n";
        return false;
    }
    auto* tour = window->rootObject()->property("presenter").value<QObject*>();
    bool ok = true;
    for (int page = 0; page < 3; ++page) {
        QMetaObject::invokeMethod(tour, "choose", Q_ARG(int, page));
        settle(loop);
        ok &= save(window->grabWindow(), folder / ("welcome-" + std::to_string(page + 1) + "-" + theme + ".png"));
    }
    window->close();
    settle(loop);
    return ok;
}

}  // namespace

bool writeSettingsWindows(const std::filesystem::path& folder, const std::filesystem::path& home) {
    bool ok = true;
    {
        rt::VirtualLoop loop;
        std::filesystem::create_directories(home);
        simdesktop::DesktopApp app(loop, {home, {}, {}}, std::make_shared<simdesktop::DesignTokens>());
        // A profiles file nobody can read: the start sets it aside and says so.
        const auto data = zorvel::ZorvelPaths(*app.world().fileLocations()).root();
        std::filesystem::create_directories(data);
        rt::files::writeAtomically(data / "profiles.json", "{ not json");
        // Sync on, and another Mac has written a newer format: the General pane says so under the switch.
        rt::files::writeAtomically(data / "settings.json", R"({"cloudSyncEnabled": true})");
        app.mac().cloud->writeFromElsewhere(std::string(zorvel::CloudSync::key),
                                            sim::CloudValue{R"({"format": "zorvel-sync-v9"})", true});
        app.launch();
        loop.advance(rt::seconds(3));
        furnish(app, loop);
        for (bool dark : {false, true}) {
            const std::string theme = dark ? "dark" : "light";
            app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
            settle(loop);
            ok &= shootSettings(app, loop, folder, theme);
            ok &= shootWelcome(app, loop, folder, theme);
        }
        app.terminate();
    }
    // The windows' textures go with their scene graphs, which Qt deletes later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}
