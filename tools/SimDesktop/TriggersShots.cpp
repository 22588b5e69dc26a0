#include "TriggersShots.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>

#include "Runtime/VirtualLoop.hpp"
#include "QuickShots.hpp"
#include "ShotSteps.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace {

using zorvel::TriggerAction;
using zorvel::TriggerCondition;

using shots::save;
using shots::settle;

void addRules(zorvel::AppModel& model) {
    auto add = [&](std::string name, TriggerCondition condition, TriggerAction action, bool enabled = true) {
        model.addTrigger({rt::Uuid::random(), std::move(name), enabled, std::move(condition), std::move(action)});
    };
    add("Low battery", TriggerCondition::batteryBelow(20), TriggerAction::revealHidden());
    add("Charged enough", TriggerCondition::batteryAbove(80), TriggerAction::notify("Charged to 80%. You can unplug."));
    add("Office", TriggerCondition::wifiSSID("Tamblewick \u201CStaff\u201D"), TriggerAction::hideHidden());
    add("Quiet hours", TriggerCondition::focusActive(), TriggerAction::hideHidden());
    add("<img src=x>", TriggerCondition::appFrontmost("us.zoom.xos"), TriggerAction::hideHidden(), false);
    model.setTriggerNotice("Office was paused: it was switching on and off too fast.");
}

class Shooter {
public:
    Shooter(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& folder)
        : app_(app), loop_(loop), folder_(folder) {}

    zorvel::QmlSettingsWindow* window() {
        return dynamic_cast<zorvel::QmlSettingsWindow*>(&app_.delegate().settingsWindow());
    }
    // The pane whole, or (`asShown`) the window as the person sees it, with a sheet over the pane.
    bool shoot(const std::string& name, bool asShown = false) {
        settle(loop_);
        auto& view = *window()->window();
        const auto file = folder_ / (name + ".png");
        return asShown ? shots::saveAsShown(view, file) : shots::saveWhole(view, file);
    }
    // Each picker of the open sheet with its list open.
    bool pickers(const std::string& name, const std::string& theme) {
        auto& view = *window()->window();
        const auto pickers = shots::showing(view, [](const QQuickItem& item) {
            return item.property("extraLabel").isValid() && item.property("options").isValid();
        });
        bool ok = !pickers.empty();
        for (auto* picker : pickers) {
            shots::click(view, shots::middleOf(*picker));
            auto title = picker->property("title").toString().toLower().toStdString();
            std::ranges::replace(title, ' ', '-');
            ok &= shoot(name + "-" + title + "-" + theme, true);
            shots::closePopups(view);
            settle(loop_);
        }
        return ok;
    }
    // The sheet for a new rule, changed by `fill` before the picture ("triggers-sheet-" + name + "-" + theme);
    // with `openEach`, one more of each of its pickers open.
    bool sheet(const std::string& name, const std::string& theme, const std::function<void(zorvel::RuleBuilder&)>& fill,
               bool openEach = false) {
        auto& pane = *window()->triggers();
        pane.addRule();
        settle(loop_);
        fill(*pane.builder());
        bool ok = shoot("triggers-sheet-" + name + "-" + theme, true);
        if (openEach) ok &= pickers("triggers-sheet-" + name, theme);
        pane.builder()->cancel();
        settle(loop_);
        return ok;
    }

private:
    simdesktop::DesktopApp& app_;
    rt::VirtualLoop& loop_;
    std::filesystem::path folder_;
};

}  // namespace

bool writeTriggersWindows(const std::filesystem::path& folder, const std::filesystem::path& home) {
    bool ok = true;
    {
        rt::VirtualLoop loop;
        std::filesystem::create_directories(home);
        simdesktop::DesktopApp app(loop, {home, {}, {}}, std::make_shared<simdesktop::DesignTokens>());
        app.launch();
        loop.advance(rt::seconds(3));
        app.model()->completeOnboarding();
        app.model()->markGuideSeen("triggers");
        app.model()->saveProfileFromCurrent("Work");
        Shooter shooter(app, loop, folder);
        auto* settings = shooter.window();
        if (!settings) return false;
        settings->show();
        settle(loop);
        settings->root()->choose("triggers");
        auto setTheme = [&](bool dark) {
            app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
            return std::string(dark ? "dark" : "light");
        };
        if (app.model()->triggers().rules.empty())
            for (bool dark : {false, true}) ok &= shooter.shoot("triggers-empty-" + setTheme(dark));
        if (app.model()->triggers().rules.empty()) addRules(*app.model());
        for (bool dark : {false, true}) {
            const std::string theme = setTheme(dark);
            ok &= shooter.shoot("triggers-rules-" + theme);
            ok &= shooter.sheet("blank", theme, [](zorvel::RuleBuilder&) {});
            ok &= shooter.sheet("wifi", theme, [](zorvel::RuleBuilder& sheet) {
                sheet.setConditionKind("wifiSSID");
            });
            ok &= shooter.sheet("notify", theme, [](zorvel::RuleBuilder& sheet) {
                sheet.setConditionKind("batteryAbove");
                sheet.setBatteryPct(80);
                sheet.setActionKind("notify");
                sheet.setMessage("Charged to 80%. You can unplug.");
            });
            // The pickers show each application's and item's icon.
            ok &= shooter.sheet("app", theme, [](zorvel::RuleBuilder& sheet) {
                sheet.setConditionKind("appFrontmost");
                const auto apps = sheet.appOptions();
                if (!apps.isEmpty()) sheet.setBundleID(apps.front().toMap()["value"].toString());
                sheet.setActionKind("moveItem");
                const auto items = sheet.itemOptions();
                if (!items.isEmpty()) sheet.setItemKey(items.front().toMap()["value"].toString());
            }, true);
            ok &= shooter.sheet("profile", theme, [](zorvel::RuleBuilder& sheet) {
                sheet.setActionKind("switchProfile");
            }, true);
        }
        settings->window()->close();
        settle(loop);
        app.terminate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}
