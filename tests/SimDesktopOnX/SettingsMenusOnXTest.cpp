// Settings on the OS-27 laptop on a real X server, used through xdotool as a person uses it: a chip's
// right-click, a profile's "⋯" and each picker of the rule sheet open a card that a person can read on the
// screen, and a chip behind the notch says so once the pointer rests on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickView>
#include <QScreen>

#include "Runtime/VirtualLoop.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/QuickItems.hpp"
#include "Support/TemporaryFolder.hpp"
#include "XServer.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace {

using xtest::waitFor;
using xtest::xdotool;

int lightness(QRgb pixel) { return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000; }

class SettingsOnX : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(xtest::XServer::problem().empty()) << xtest::XServer::problem();
        desktop = std::make_unique<simdesktop::DesktopWindow>(app);
        ASSERT_FALSE(app.launch());
        loop.advance(rt::seconds(3));
        app.model()->completeOnboarding();
        for (const char* pane : {"arrange", "profiles", "triggers"}) app.model()->markGuideSeen(pane);
        desktop->move(0, 0);
        desktop->show();
        settings = dynamic_cast<zorvel::QmlSettingsWindow*>(&app.delegate().settingsWindow());
        ASSERT_TRUE(settings);
        settings->show();
        ASSERT_TRUE(until([&] { return window().isExposed(); }));
    }

    QQuickWindow& window() { return *settings->window(); }
    // Keeps the Mac's clock going with the real one while X events come and go.
    void tick() { loop.advance(rt::seconds(0.02)); }
    bool until(const std::function<bool()>& done, double seconds = 5) {
        return waitFor(done, seconds, [this] { tick(); });
    }
    // Until the X server shows the window as it stands now.
    bool drawn() { return xtest::drawn(window(), [this] { tick(); }); }
    void showPane(const char* pane) {
        settings->root()->choose(pane);
        loop.runUntilIdle();
        testsupport::layOut(window());
    }
    QQuickItem* one(const std::function<bool(QQuickItem*)>& match) {
        std::vector<QQuickItem*> found;
        testsupport::collect(window().contentItem(), [&](QQuickItem* item) {
            return match(item) && testsupport::shows(item);
        }, found);
        return found.empty() ? nullptr : found.front();
    }
    bool clickOn(QQuickItem* item, int button = 1) {
        testsupport::scrollTo(item);
        return xtest::movePointer(window().mapToGlobal(testsupport::centreOf(item))) &&
               xdotool("click " + std::to_string(button));
    }
    bool closeWithEscape() {
        return xdotool("key Escape") && until([&] { return testsupport::openPopups(window()).empty(); });
    }

    // The one open card, as the X server shows it: it has a size and stands inside the window; along its inner
    // edge it shows its own ground, whatever the page under it is, and its entries stand out from that ground.
    void expectReadableCard(const std::string& what) {
        std::vector<QQuickItem*> popups;
        ASSERT_TRUE(until([&] {
            popups = testsupport::openPopups(window());
            return popups.size() == 1;
        })) << what << ": " << popups.size() << " open popups";
        auto* card = popups.front();
        const QRectF frame = testsupport::frameOf(card);
        ASSERT_GE(frame.height(), 26) << what;
        ASSERT_GE(frame.width(), 100) << what;
        EXPECT_TRUE(QRectF(0, 0, window().width(), window().height()).contains(frame)) << what;
        // The card's own ground, as its background draws it.
        std::vector<QQuickItem*> grounds;
        testsupport::collect(card, [](QQuickItem* item) {
            return item->inherits("QQuickRectangle") && item->property("radius").toDouble() == 10;
        }, grounds);
        ASSERT_EQ(grounds.size(), 1u) << what;
        const QRgb cardColour = grounds.front()->property("color").value<QColor>().rgb();

        ASSERT_TRUE(drawn()) << what;
        const QPoint topLeft = window().mapToGlobal(frame.topLeft().toPoint());
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, topLeft.x(), topLeft.y(), int(frame.width()), int(frame.height()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), frame.size().toSize()) << what;
        auto near = [](QRgb a, QRgb b, int by) {
            return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by &&
                   std::abs(qBlue(a) - qBlue(b)) <= by;
        };
        // Inside its frame, clear of the rounded corners.
        int groundMisses = 0;
        for (int y = 12; y < shown.height() - 12; ++y)
            if (!near(shown.pixel(3, y), cardColour, 3)) ++groundMisses;
        EXPECT_EQ(groundMisses, 0) << what << ": the card's inner edge is not its ground";
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (std::abs(lightness(shown.pixel(x, y)) - lightness(cardColour)) > 90) ++ink;
        EXPECT_GE(ink, 40) << what << ": no entry stands out from the card";
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    // The default laptop of OS 27, whose notch stands in front of some items.
    simdesktop::DesktopApp app{loop,
                               {home.path(), {}, {}, std::nullopt, platform::OperatingSystemVersion{27, 0, 0}},
                               std::make_shared<simdesktop::DesignTokens>()};
    std::unique_ptr<simdesktop::DesktopWindow> desktop;
    zorvel::QmlSettingsWindow* settings = nullptr;
};

TEST_F(SettingsOnX, AChipsRightClickOpensItsMoveMenuAsACardAtThePointer) {
    showPane("arrange");
    auto* chip = one([](QQuickItem* item) { return !item->property("stableKey").toString().isEmpty(); });
    ASSERT_TRUE(chip);
    ASSERT_TRUE(clickOn(chip, 3));
    expectReadableCard("the chip's menu");
    const QRectF card = testsupport::frameOf(testsupport::openPopups(window()).front());
    EXPECT_NEAR(card.left(), testsupport::centreOf(chip).x(), 2) << "at the pointer";
    EXPECT_NEAR(card.top(), testsupport::centreOf(chip).y(), 2) << "at the pointer";
    EXPECT_TRUE(closeWithEscape());
}

TEST_F(SettingsOnX, APointerRestingOnAChipBehindTheNotchShowsWhyInAHelpTag) {
    showPane("arrange");
    auto* chip = one([](QQuickItem* item) {
        return item->property("stableKey").toString().startsWith("com.if.Amphetamine#");
    });
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->property("badge").toString(), "notch");
    testsupport::scrollTo(chip);
    ASSERT_TRUE(xtest::movePointer(window().mapToGlobal(testsupport::centreOf(chip))));
    const QString why = "Amphetamine: behind the notch, so macOS isn't drawing it";
    EXPECT_TRUE(until([&] { return testsupport::showingText(window(), why).size() == 1; }, 3));
    EXPECT_EQ(testsupport::openPopups(window()).size(), 1u);
    ASSERT_TRUE(xtest::movePointer(QPoint(2, 2)));
    EXPECT_TRUE(until([&] { return testsupport::showingText(window(), why).empty(); })) << "gone with the pointer";
}

TEST_F(SettingsOnX, AProfilesMenuOpensAsACardUnderItsButton) {
    app.model()->saveProfileFromCurrent("Work");
    showPane("profiles");
    auto* more = one([](QQuickItem* item) { return item->property("label").toString() == "More actions for Work"; });
    ASSERT_TRUE(more);
    ASSERT_TRUE(clickOn(more));
    expectReadableCard("the profile's menu");
    EXPECT_TRUE(closeWithEscape());
}

TEST_F(SettingsOnX, EachPickerOfTheRuleSheetOpensItsListAsACard) {
    app.model()->saveProfileFromCurrent("Travel");
    showPane("triggers");
    auto* add = one([](QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") && item->property("text").toString() == "Add Rule";
    });
    ASSERT_TRUE(add);
    ASSERT_TRUE(clickOn(add));
    ASSERT_TRUE(until([&] { return settings->triggers()->builder() != nullptr; })) << "the rule sheet";
    auto* builder = settings->triggers()->builder();
    for (const char* action : {"moveItem", "switchProfile"}) {
        builder->setConditionKind("appRunning");
        builder->setActionKind(action);
        testsupport::layOut(window());
        std::vector<QQuickItem*> pickers;
        testsupport::collect(window().contentItem(), [](QQuickItem* item) {
            return item->property("extraLabel").isValid() && item->property("options").isValid() &&
                   testsupport::shows(item);
        }, pickers);
        ASSERT_GE(pickers.size(), 3u) << action;
        for (auto* picker : pickers) {
            const auto title = picker->property("title").toString().toStdString();
            ASSERT_TRUE(clickOn(picker)) << title;
            expectReadableCard("the list of " + title);
            EXPECT_TRUE(closeWithEscape()) << title;
        }
    }
}

}  // namespace
