#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>
#include <QQuickItem>
#include <QQuickView>

#include "DesktopFixture.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/SidePanel.hpp"

namespace desktoptest {
namespace {

class SidePanelTest : public DesktopTest {
public:
    template <typename Widget>
    Widget& control(const char* name) {
        auto* widget = window->sidePanel().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    QListWidgetItem& applicationRow(const QString& name) {
        auto rows = control<QListWidget>("applications").findItems(name, Qt::MatchExactly);
        EXPECT_EQ(rows.size(), 1) << name.toStdString();
        return *rows.front();
    }
    sim::Mac& mac() { return app.mac(); }
};

TEST_F(SidePanelTest, EveryControlChangesTheSimulatedMac) {
    struct Case {
        const char* what;
        std::function<void(SidePanelTest&)> act;
        std::function<bool(SidePanelTest&)> changed;
    };
    const Case cases[] = {
        {"quit an application", [](auto& t) { t.applicationRow("Dropbox").setCheckState(Qt::Unchecked); },
         [](auto& t) { return !t.world().applications().pidOf("com.getdropbox.dropbox"); }},
        {"launch one that was not running",
         [](auto& t) { t.applicationRow("BetterTouchTool").setCheckState(Qt::Checked); },
         [](auto& t) { return t.world().applications().pidOf("com.hegenberg.BetterTouchTool").has_value(); }},
        {"take Accessibility trust away", [](auto& t) { t.template control<QCheckBox>("trusted").setChecked(false); },
         [](auto& t) { return !t.world().accessibilityService()->isProcessTrusted(); }},
        {"unplug the adapter", [](auto& t) { t.template control<QCheckBox>("onBattery").setChecked(true); },
         [](auto& t) { return t.mac().powerSources->copyInfo()->providingPowerSourceType == "Battery Power"; }},
        {"drain the battery", [](auto& t) { t.template control<QSlider>("battery").setValue(12); },
         [](auto& t) {
             return t.mac().powerSources->copyInfo()->sources.at(0).value("Current Capacity", 0) == 12;
         }},
        {"join a network", [](auto& t) { t.template control<QComboBox>("wifi").setCurrentIndex(2); },
         [](auto& t) {
             t.mac().location->changeInSystemSettings(platform::LocationAuthorizationStatus::authorizedAlways);
             return t.mac().wifi->defaultInterface()->ssid() == "Office";
         }},
        {"turn a Focus on", [](auto& t) { t.template control<QCheckBox>("focus").setChecked(true); },
         [](auto& t) {
             t.mac().focus->setAuthorizationStatus(platform::FocusAuthorizationStatus::authorized);
             return t.mac().focus->isFocused() == true;
         }},
        {"add a display", [](auto& t) { t.template control<QPushButton>("addDisplay").click(); },
         [](auto& t) { return t.world().displays().blueprints().size() == 2; }},
        {"remove it again", [](auto& t) { t.template control<QPushButton>("removeDisplay").click(); },
         [](auto& t) { return t.world().displays().blueprints().size() == 1; }},
        {"hide the bar automatically", [](auto& t) { t.template control<QCheckBox>("autoHide").setChecked(true); },
         [](auto& t) { return t.world().displays().menuBarAutoHide() && !t.world().menuBar().isShown(); }},
        {"put up the light desktop picture",
         [](auto& t) { t.template control<QCheckBox>("lightPicture").setChecked(true); },
         [](auto& t) {
             auto main = t.world().displays().mainDisplay();
             return t.mac().desktopPictures->desktopPicture(main->id) ==
                    sim::DesktopPictures::picture(sim::DesktopPicture::light);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*this);
        loop.advance(rt::seconds(0.5));
        EXPECT_TRUE(c.changed(*this));
    }
}

TEST_F(SidePanelTest, TheAddressFieldHandsTheUrlToTheRunningCopy) {
    control<QLineEdit>("address").setText("zorvel://settings/layout");
    emit control<QLineEdit>("address").returnPressed();
    loop.advance(rt::seconds(0.1));
    EXPECT_NE(windows->visibleWindow("Zorvel"), nullptr);
    // "layout" is another name of the arrange pane, which Settings then shows.
    EXPECT_EQ(app.model()->currentSettingsPane(), "arrange");
    EXPECT_EQ(app.model()->pendingSettingsPane(), std::nullopt);
}

TEST_F(SidePanelTest, TheDarkAppearanceSwitchTurnsAnOpenWindowDarkWhileTheThemeMatchesTheMac) {
    control<QLineEdit>("address").setText("zorvel://settings/general");
    emit control<QLineEdit>("address").returnPressed();
    loop.advance(rt::seconds(0.1));
    auto* settings = qobject_cast<QQuickView*>(windows->visibleWindow("Zorvel"));
    ASSERT_NE(settings, nullptr);
    auto ground = [&] { return settings->rootObject()->property("ground").value<QColor>(); };
    EXPECT_EQ(ground(), QColor("#F7F3EC"));

    control<QCheckBox>("darkAppearance").setChecked(true);
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(ground(), QColor("#211810"));

    // A theme of its own wins over the Mac's.
    app.model()->setWindowTheme(zorvel::WindowTheme::light);
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(ground(), QColor("#F7F3EC"));
}

TEST_F(SidePanelTest, DisplayButtonsThatCanDoNothingAreDisabledAndTheLogTellsWhatHasNoPicture) {
    auto& add = control<QPushButton>("addDisplay");
    auto& remove = control<QPushButton>("removeDisplay");
    EXPECT_TRUE(add.isEnabled());
    EXPECT_FALSE(remove.isEnabled());
    add.click();
    EXPECT_FALSE(add.isEnabled());
    EXPECT_TRUE(remove.isEnabled());

    mac().openedUrls->open("https://zorvel.tamblewick.com/help");
    mac().fileViewer->selectFiles({"/Downloads/Zorvel.app"});
    QCoreApplication::processEvents();
    control<QComboBox>("wifi").setCurrentIndex(1);
    control<QCheckBox>("focus").setChecked(true);
    EXPECT_EQ(window->sidePanel().log(),
              (QStringList{"Opened https://zorvel.tamblewick.com/help", "Finder showed /Downloads/Zorvel.app",
                           "Wi-Fi: joined Home", "Focus: on"}));
    // What the report window copies or mails is told too.
    app.pasteboard().setString("Zorvel problem report\nVersion   1.4 (87)");
    app.mail().compose({{"support@tamblewick.com"}, "Zorvel problem report", "", {"/Desktop/Zorvel-report.txt"}});
    QCoreApplication::processEvents();
    EXPECT_EQ(window->sidePanel().log(),
              (QStringList{"Wi-Fi: joined Home", "Focus: on", "Pasteboard: Zorvel problem report (2 lines)",
                           "Mail to support@tamblewick.com: Zorvel problem report, with Zorvel-report.txt"}));
}

// A link has no spaces to break at: the log line breaks after its punctuation instead of widening the panel.
TEST_F(SidePanelTest, ALongLogLineWrapsWithinThePanel) {
    window->show();
    mac().openedUrls->open("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility");
    QCoreApplication::processEvents();
    EXPECT_LE(window->sidePanel().minimumSizeHint().width(), window->sidePanel().parentWidget()->width());
}

// What Zorvel asked for and the Mac granted shows in the panel's choices, not what they said before.
TEST_F(SidePanelTest, ThePermissionChoicesShowWhatTheMacGranted) {
    auto& notifications = control<QComboBox>("notifications");
    auto& location = control<QComboBox>("location");
    EXPECT_EQ(notifications.currentText(), "Not asked yet");
    mac().notificationCenter->requestAuthorization({.alert = true}, [](bool, auto) {});
    mac().location->requestAlwaysAuthorization();
    loop.advance(rt::seconds(0.5));
    EXPECT_EQ(notifications.currentText(), "Allowed, banners");
    EXPECT_EQ(location.currentText(), "Allowed");
}

// Scrolling the panel past a choice or the battery slider leaves them as they were; with the keyboard on
// the control, the wheel changes it.
TEST_F(SidePanelTest, TheWheelChangesAChoiceOnlyWhenItHasTheKeyboard) {
    auto& wifi = control<QComboBox>("wifi");
    auto& battery = control<QSlider>("battery");
    auto turn = [](QWidget& widget) {
        QWheelEvent wheel(QPointF(widget.rect().center()), QPointF(widget.mapToGlobal(widget.rect().center())),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &wheel);
    };
    const int network = wifi.currentIndex();
    const int charge = battery.value();
    turn(wifi);
    turn(battery);
    EXPECT_EQ(wifi.currentIndex(), network);
    EXPECT_EQ(battery.value(), charge);

    window->show();
    QApplication::setActiveWindow(window.get());
    wifi.setFocus();
    ASSERT_TRUE(wifi.hasFocus());
    turn(wifi);
    EXPECT_NE(wifi.currentIndex(), network);
}

// The drop-down of every choice shows a chevron in the panel's secondary ink on the box's card ground.
TEST_F(SidePanelTest, EveryChoiceShowsItsChevron) {
    const QColor ground = simdesktop::DesignTokens().color("card");
    for (auto* box : window->sidePanel().findChildren<QComboBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage picture = box->grab().toImage();
        // The drop-down's width in the style sheet, inside the box's frame.
        const QRect dropDown(picture.width() - 24, 2, 22, picture.height() - 4);
        int inked = 0;
        for (int y = dropDown.top(); y <= dropDown.bottom(); ++y)
            for (int x = dropDown.left(); x <= dropDown.right(); ++x)
                if (std::abs(QColor(picture.pixel(x, y)).lightness() - ground.lightness()) > 60) ++inked;
        EXPECT_GE(inked, 6);
    }
}

}  // namespace
}  // namespace desktoptest
