#include "SearchShots.hpp"

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include "ShotSteps.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSearchPanel.hpp"
#include "Zorvel/QmlNoticePanel.hpp"
#include "Zorvel/QmlSecondaryBarPanel.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"

namespace {

using shots::save;
using shots::settle;

void setTheme(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, bool dark) {
    app.model()->setWindowTheme(dark ? zorvel::WindowTheme::dark : zorvel::WindowTheme::light);
    settle(loop);
}

bool shootSearchPane(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& file) {
    auto* settings = dynamic_cast<zorvel::QmlSettingsWindow*>(&app.delegate().settingsWindow());
    if (!settings) return false;
    settings->show();
    settle(loop);
    settings->root()->choose("search");
    settle(loop);
    const bool ok = save(settings->window()->grabWindow(), file);
    settings->window()->close();
    settle(loop);
    return ok;
}

bool shootPanel(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& folder,
                const std::string& theme) {
    auto* panel = dynamic_cast<zorvel::QmlSearchPanel*>(&app.delegate().searchPanel());
    if (!panel) return false;
    panel->show();
    settle(loop);
    panel->presenter()->move(1);
    settle(loop);
    bool ok = save(panel->window()->grabWindow(), folder / ("search-panel-" + theme + ".png"));
    panel->presenter()->setQuery("Spotify Connect");
    settle(loop);
    ok &= save(panel->window()->grabWindow(), folder / ("search-panel-no-match-" + theme + ".png"));
    panel->hide();
    settle(loop);
    return ok;
}

// The bar with the help tag of its first item, as the pointer resting on it shows them, over a desktop tone.
QImage barWithHelpTag(QQuickView& bar, rt::VirtualLoop& loop, bool dark) {
    auto* root = bar.rootObject();
    auto* tag = root ? root->findChild<QQuickWindow*>("helpTag") : nullptr;
    if (!tag) return {};
    root->setProperty("helpTagDelay", 0);
    QCursor::setPos(bar.mapToGlobal(QPoint(20, bar.height() / 2)));
    settle(loop);
    const auto barShot = bar.grabWindow();
    const auto tagShot = tag->grabWindow();
    QCursor::setPos(bar.mapToGlobal(QPoint(-50, -50)));
    settle(loop);
    if (barShot.isNull() || tagShot.isNull()) return {};
    const int margin = 16;
    const auto ratio = barShot.devicePixelRatio();
    const QPoint tagAt = (tag->position() - bar.position()) * ratio;
    QImage picture(std::max(barShot.width(), tagAt.x() + tagShot.width()) + 2 * margin,
                   tagAt.y() + tagShot.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(dark ? "#2B2E33" : "#C9CED6"));
    QPainter painter(&picture);
    painter.drawImage(margin, margin, barShot);
    painter.drawImage(margin + tagAt.x(), margin + tagAt.y(), tagShot);
    return picture;
}

bool shootBar(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& folder,
              const std::string& theme) {
    auto& model = *app.model();
    zorvel::SecondaryBarContent content([](const zorvel::MenuBarItem&) {}, {});
    zorvel::QmlSecondaryBarPanel panel(app.windows().views(), {});
    bool ok = true;
    const auto shoot = [&](const std::vector<zorvel::MenuBarItem>& items, std::optional<std::string> colour,
                           const std::string& name) {
        content.set(items, std::move(colour));
        panel.setContent(content);
        panel.orderFront();
        settle(loop);
        ok &= save(panel.window()->grabWindow(), folder / ("secondary-bar-" + name + "-" + theme + ".png"));
        panel.orderOut();
    };
    const auto hidden = model.items(zorvel::Section::hidden);
    content.set(hidden, std::nullopt);
    panel.setContent(content);
    panel.orderFront();
    settle(loop);
    ok &= save(barWithHelpTag(*panel.window(), loop, theme == "dark"), folder / ("secondary-bar-help-tag-" + theme + ".png"));
    panel.orderOut();
    shoot(hidden, std::nullopt, "material");
    shoot(hidden, "#333333", "pixel-perfect");
    shoot({}, std::nullopt, "nothing-hidden");
    return ok;
}

// The note that an item the person opened stands behind the notch.
bool shootNotice(simdesktop::DesktopApp& app, rt::VirtualLoop& loop, const std::filesystem::path& file) {
    zorvel::QmlNoticePanel panel(app.windows().views(), {});
    zorvel::MenuBarItem item;
    item.appName = "Docker Desktop";
    panel.setText(zorvel::NotchNotice::title(item), zorvel::NotchNotice::text);
    panel.orderFront();
    settle(loop);
    const bool ok = save(panel.window()->grabWindow(), file);
    panel.orderOut();
    return ok;
}

}  // namespace

bool writeSearchWindows(const std::filesystem::path& folder, const std::filesystem::path& home) {
    bool ok = true;
    {
        rt::VirtualLoop loop;
        std::filesystem::create_directories(home / "trusted");
        simdesktop::DesktopApp app(loop, {home / "trusted", {}, {}}, std::make_shared<simdesktop::DesignTokens>());
        app.launch();
        loop.advance(rt::seconds(3));
        auto& model = *app.model();
        model.completeOnboarding();
        const auto& items = model.items();
        if (items.size() > 2) {
            model.setAlias("music", items[1]);
            model.setAlias("net", items[2]);
        }
        loop.advance(rt::seconds(1));
        for (bool dark : {false, true}) {
            const std::string theme = dark ? "dark" : "light";
            setTheme(app, loop, dark);
            ok &= shootPanel(app, loop, folder, theme);
            ok &= shootBar(app, loop, folder, theme);
            ok &= shootNotice(app, loop, folder / ("notch-notice-" + theme + ".png"));
            ok &= shootSearchPane(app, loop, folder / ("settings-search-items-" + theme + ".png"));
        }
        app.terminate();
    }
    {
        rt::VirtualLoop loop;
        std::filesystem::create_directories(home / "untrusted");
        simdesktop::DesktopApp app(loop, {home / "untrusted", {}, {}}, std::make_shared<simdesktop::DesignTokens>());
        app.world().faults().accessibilityUntrusted = true;
        app.launch();
        loop.advance(rt::seconds(3));
        app.model()->completeOnboarding();
        for (bool dark : {false, true}) {
            setTheme(app, loop, dark);
            ok &= shootSearchPane(app, loop, folder / ("settings-search-empty-" + std::string(dark ? "dark" : "light") + ".png"));
        }
        app.terminate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}
