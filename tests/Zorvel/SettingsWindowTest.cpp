#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Support/ViewFit.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/FileViewer.hpp"
#include "ZorvelUI/Design/SetupFiles.hpp"
#include "Zorvel/QmlOnboardingWindow.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/WelcomePresenter.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"
#include "Zorvel/SettingsWindowFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;
using testsupport::collect;
using testsupport::shows;

// Presses at `from` (window coordinates), moves the pointer by `by` and lets go.
void dragWindow(QWindow& window, QPoint from, QPoint by) {
    const QPoint before = window.position();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + by);
    // A window that followed the pointer has it where it was pressed.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by - (window.position() - before));
    testsupport::processQtEvents();
}

using settingswindow::SettingsWindow;

TEST_F(SettingsWindow, OpenMinimisedAndClosedAreToldApartAndTheSamePaneComesBack) {
    EXPECT_EQ(settings->paneForUpdate(), std::nullopt);
    settings->show();
    settle();
    EXPECT_EQ(window().title(), "Zorvel");
    EXPECT_EQ(window().size(), QSize(980, 700));
    EXPECT_EQ(window().minimumSize(), QSize(900, 620));
    EXPECT_TRUE(model().settingsOpen());
    EXPECT_EQ(settings->paneForUpdate(), "general");

    showPane("arrange");
    EXPECT_EQ(settings->paneForUpdate(), "arrange");
    EXPECT_EQ(resumePane, "arrange");

    window().setWindowStates(Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(model().settingsOpen());
    EXPECT_EQ(settings->paneForUpdate(), std::nullopt);
    window().setWindowStates(Qt::WindowNoState);  // back from the Dock, without show()
    settle();
    EXPECT_TRUE(model().settingsOpen());

    press(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(model().settingsOpen());
    EXPECT_EQ(settings->paneForUpdate(), std::nullopt);

    settings->show();
    settle();
    EXPECT_TRUE(model().settingsOpen());
    EXPECT_EQ(settings->paneForUpdate(), "arrange");
}

TEST_F(SettingsWindow, EscapeReachesAnOpenCardOrARenameFieldBeforeTheWindow) {
    model().saveProfileFromCurrent("Work");
    settings->show();
    settle();
    press(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(settings->root()->guidePane(), "general");
    press(Qt::Key_Escape);
    EXPECT_EQ(settings->root()->guidePane(), "");
    EXPECT_TRUE(window().isVisible());

    auto* recorder = withProperty("defaultDisplay", QString::fromUtf8("\u2325\u2318S"));
    click(recorder);
    ASSERT_TRUE(recorder->property("recording").toBool());
    press(Qt::Key_Escape);
    EXPECT_FALSE(recorder->property("recording").toBool());
    EXPECT_TRUE(window().isVisible());

    showPane("profiles");
    click(withProperty("label", "More actions for Work"));
    click(withText("Rename", "QQuickText"));
    type("Elsewhere");
    press(Qt::Key_Escape);
    EXPECT_EQ(model().profiles().profiles.at(0).name, "Work");
    EXPECT_TRUE(showsText("Work"));
    EXPECT_TRUE(window().isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

// The guide card that the strip's link opens takes the keyboard while it shows; once it has gone, Escape is
// the window's again.
TEST_F(SettingsWindow, EscapeClosesTheWindowAfterTheGuideCardOfItsLinkWasDone) {
    settings->show();
    settle();
    click(withText("How this page works"));
    ASSERT_EQ(settings->root()->guidePane(), "general");
    click(withText("Done"));
    ASSERT_EQ(settings->root()->guidePane(), "");
    press(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

class FirstVisit : public SettingsWindow {
    bool guidesSeen() const override { return false; }
};

TEST_F(FirstVisit, OpensTheCardAfterItsDelay) {
    settings->show();
    settle();
    EXPECT_EQ(settings->root()->guidePane(), "");
    loop.advance(rt::milliseconds(350));
    settle();
    EXPECT_EQ(settings->root()->guidePane(), "general");
    EXPECT_TRUE(showsText("General"));
    click(withText("Done"));
    EXPECT_TRUE(model().hasSeenGuide("general"));
    EXPECT_EQ(settings->root()->guidePane(), "");
}

TEST_F(SettingsWindow, AnImportAsksInTheWindowAndShowsItsOutcome) {
    const auto file = folder.path() / "team.json";
    rt::files::writeAtomically(file, SettingsBundle(std::nullopt, {}, {}, {}, {}).encoded());
    panelAnswer = file;
    settings->show();
    settle();
    click(withText(QString::fromUtf8("Import\u2026")));
    EXPECT_EQ(panels, (std::vector<std::string>{"open"}));
    EXPECT_TRUE(showsText("Replace your current setup?"));
    press(Qt::Key_Escape);  // the sheet's, not the window's
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(showsText("Replace your current setup?"));

    click(withText(QString::fromUtf8("Import\u2026")));
    click(withText("Replace My Setup"));
    EXPECT_TRUE(showsText("Imported. Your previous setup is backed up."));

    rt::files::writeAtomically(file, "{ not a setup");
    click(withText(QString::fromUtf8("Import\u2026")));
    click(withText("Replace My Setup"));
    EXPECT_FALSE(showsText("Imported. Your previous setup is backed up."));
}

TEST_F(SettingsWindow, AnOutcomeBelowTheFoldScrollsIntoView) {
    panelAnswer = folder.path() / "setup.json";
    settings->show();
    window().resize(900, 620);
    settle();
    testsupport::layOut(window());
    // Scrolled only as far as the person needed to see Export…, at the foot of the pane.
    auto* exportButton = withText(QString::fromUtf8("Export\u2026"));
    ASSERT_TRUE(exportButton);
    auto* scroller = exportButton->parentItem();
    while (!scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
    auto* content = scroller->property("contentItem").value<QQuickItem*>();
    const double buttonBottom = exportButton->mapToItem(content, QPointF(0, exportButton->height())).y();
    scroller->setProperty("contentY", buttonBottom + 8 - scroller->height());
    settle();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, testsupport::centreOf(exportButton));
    settle();
    (void)window().grabWindow();
    auto* outcome = withText("Exported your setup.", "QQuickText");
    ASSERT_TRUE(outcome);
    const double outcomeBottom = outcome->mapToItem(scroller, QPointF(0, outcome->height())).y();
    EXPECT_LE(outcomeBottom, scroller->height());
}

TEST_F(SettingsWindow, AProfileIsSavedWithReturnRenamedAndDeleted) {
    settings->show();
    showPane("profiles");
    EXPECT_TRUE(showsText("Menu Bar Layout"));
    click(withProperty("title", "Profile name"));
    type("Home");
    press(Qt::Key_Return);
    ASSERT_EQ(model().profiles().profiles.size(), 1u);
    EXPECT_EQ(model().profiles().profiles[0].name, "Home");
    EXPECT_TRUE(showsText("ACTIVE"));

    click(withProperty("label", "More actions for Home"));
    click(withText("Rename", "QQuickText"));
    press(Qt::Key_A, Qt::ControlModifier);
    type("Office");
    press(Qt::Key_Return);
    EXPECT_EQ(model().profiles().profiles[0].name, "Office");

    click(withProperty("label", "More actions for Office"));
    click(withText(QString::fromUtf8("Delete…"), "QQuickText"));
    EXPECT_TRUE(showsText(QString::fromUtf8("Delete the “Office” profile?")));
    click(withText("Delete"));
    EXPECT_TRUE(model().profiles().profiles.empty());
}

TEST_F(SettingsWindow, AProfilesMenuOpensUnderItsButtonAsACardThatFitsTheWindow) {
    model().saveProfileFromCurrent("Work");
    settings->show();
    showPane("profiles");
    for (QSize size : {QSize(900, 620), QSize(980, 700)}) {
        window().resize(size);
        settle();
        auto* more = withProperty("label", "More actions for Work");
        click(more);
        const auto popups = testsupport::openPopups(window());
        ASSERT_EQ(popups.size(), 1u);
        const QRectF card = testsupport::frameOf(popups.front());
        EXPECT_GE(card.height(), 4 * 26.0);
        EXPECT_GE(card.top(), testsupport::frameOf(more).bottom()) << "under its button";
        EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
        press(Qt::Key_Escape);
        EXPECT_TRUE(testsupport::openPopups(window()).empty());
        EXPECT_TRUE(window().isVisible());
    }
}

TEST_F(SettingsWindow, TheSavedBadgeShowsOnceForEachSettingsWriteThatSucceeded) {
    settings->show();
    settle();
    // The pane on screen, and whether its badge shows; stopping its flash lets the next one be seen.
    auto pane = [&] {
        std::vector<QQuickItem*> found;
        collect(window().contentItem(), [](QQuickItem* item) {
            return item->property("savedBadgeShown").isValid() && shows(item);
        }, found);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    };
    auto flashing = [&] {
        auto* shown = pane();
        const bool on = shown && shown->property("savedBadgeShown").toBool();
        if (on) QMetaObject::invokeMethod(shown->findChild<QObject*>("savedBadgeTimer"), "stop");
        return on;
    };
    EXPECT_FALSE(flashing());
    model().setIconClickOpensMenu(false);
    loop.advance(rt::seconds(0.5));
    settle();
    EXPECT_TRUE(flashing()) << "written";

    showPane("arrange");
    EXPECT_FALSE(flashing()) << "a visit";
    engine->publish({barItem("com.a", Section::shown, 10)});
    model().refresh();
    settle();
    EXPECT_FALSE(flashing()) << "a republish and a re-scan";
    showPane("general");
    EXPECT_FALSE(flashing()) << "another visit";

    // A write that fails shows the banner and no badge.
    std::filesystem::remove(dataFile("settings.json"));
    std::filesystem::create_directories(dataFile("settings.json") / "blocked");
    model().setIconClickOpensMenu(true);
    loop.advance(rt::seconds(0.5));
    settle();
    EXPECT_TRUE(showsText("Zorvel couldn't save your settings"));
    EXPECT_FALSE(flashing()) << "not saved";
}

TEST_F(SettingsWindow, ShowInFinderSelectsTheSetupFilesNotTheirFolder) {
    views.setWorkspace(mac->openedUrls, mac->fileViewer, dataFolder());
    model().setIconClickOpensMenu(false);
    loop.advance(rt::seconds(1));
    ASSERT_TRUE(std::filesystem::exists(dataFile("settings.json")));
    const auto setup = design::SetupFiles::existing(dataFolder());
    ASSERT_FALSE(setup.empty());
    settings->show();
    showPane("about");
    click(withText("Show in Finder"));
    // The unsaved-changes banner's line, once a write has failed.
    health->noteWrite("layout.json", "disk full");
    showPane("general");
    click(withText("Show in Finder"));
    EXPECT_EQ(mac->fileViewer->selections(), (std::vector<sim::FileViewer::Selection>{setup, setup}));
}

TEST_F(SettingsWindow, GeneralsChoicesTakeTheWholeControlColumn) {
    settings->show();
    settle();
    for (const char* choice : {"Zorvel's windows", "Clicking Zorvel's icon", "Arrange the bar"}) {
        auto* control = withProperty("name", choice);
        ASSERT_TRUE(control) << choice;
        EXPECT_EQ(control->width(), 300) << choice;
    }
    EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
}

TEST_F(SettingsWindow, TabGoesRailPaneStripAndTheRailsArrowsPickAPane) {
    settings->show();
    settle();
    auto* view = window().rootObject();
    auto* rail = view->findChild<QQuickItem*>("paneRail");
    auto* pane = view->findChild<QQuickItem*>("paneArea");
    auto* guide = view->findChild<QQuickItem*>("guideButton");
    ASSERT_TRUE(rail && pane && guide);

    press(Qt::Key_Tab);
    ASSERT_EQ(window().activeFocusItem(), rail);
    std::vector<QQuickItem*> walk;
    for (int i = 0; i < 100; ++i) {
        press(Qt::Key_Tab);
        if (window().activeFocusItem() == rail) break;
        walk.push_back(window().activeFocusItem());
    }
    ASSERT_GE(walk.size(), 3u);
    EXPECT_EQ(walk.back(), guide) << "the strip comes last, then the rail again";
    walk.pop_back();
    for (auto* item : walk) EXPECT_TRUE(pane->isAncestorOf(item)) << item->metaObject()->className();
    press(Qt::Key_Backtab);
    EXPECT_EQ(window().activeFocusItem(), guide);
    press(Qt::Key_Tab);
    ASSERT_EQ(window().activeFocusItem(), rail);

    // The arrows move from the pane on screen and stop at the ends; Return shows the row's pane.
    struct Step {
        std::vector<Qt::Key> keys;
        const char* shown;
    };
    const std::vector<Step> steps = {
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "triggers"},
        {{Qt::Key_Up, Qt::Key_Space}, "arrange"},
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, "general"},
        {std::vector<Qt::Key>(9, Qt::Key_Down), "general"},
        {{Qt::Key_Return}, "about"},
    };
    for (const auto& step : steps) {
        for (auto key : step.keys) press(key);
        EXPECT_EQ(settings->root()->pane().toStdString(), step.shown);
        EXPECT_EQ(window().activeFocusItem(), rail);
    }
}

TEST_F(SettingsWindow, TheRailsBackgroundMovesTheWindowAndItsRowsDoNot) {
    settings->show();
    settle();
    window().setPosition(200, 150);
    testsupport::processQtEvents();
    auto drag = [this](QPoint from, QPoint by) {
        dragWindow(window(), from, by);
        settle();
    };
    const QPoint start = window().position();
    drag(QPoint(100, window().height() - 40), QPoint(30, 12));  // under the last row
    EXPECT_EQ(window().position(), start + QPoint(30, 12));

    auto* about = withText("About", "QQuickText");
    ASSERT_TRUE(about);
    drag(testsupport::centreOf(about), QPoint(30, 0));
    EXPECT_EQ(window().position(), start + QPoint(30, 12)) << "a drag from a row is the row's";
}

TEST_F(SettingsWindow, NoTextIsCutShortOnAnyPaneAtEitherSizeInEitherTheme) {
    model().saveProfileFromCurrent("Work");
    settings->show();
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        for (QSize size : {QSize(900, 620), QSize(980, 700)}) {
            window().resize(size);
            for (const char* pane : {"general", "profiles", "about", "arrange", "appearance", "spacing"}) {
                SCOPED_TRACE(std::string(pane) + (dark ? " dark " : " light ") + std::to_string(size.width()));
                showPane(pane);
                (void)window().grabWindow();  // lays out what changed, as a drawn frame does
                EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
            }
        }
    }
}

// The welcome tour's window on a Mac of the given system, its process not yet trusted.
class WelcomeWindow : private testsupport::QtApplicationFirst,
                      public ::testing::Test,
                      protected testsupport::LoopAndFolder,
                      public testsupport::SimulatedModel {
protected:
    static sim::Scenario onSystem(int major) {
        auto scenario = sim::defaultScenario();
        scenario.thisProcess.osVersion = {major, 0, 0};
        return scenario;
    }
    WelcomeWindow() : SimulatedModel(LoopAndFolder::loop, folder.path(), nullptr, "Studio", onSystem(27)) {}
    void SetUp() override {
        accessibility->trusted = false;
        start();
        welcome = std::make_unique<QmlOnboardingWindow>(views, model().shared_from_this(), loop, accessibility);
        welcome->show();
        settle();
    }
    void settle() {
        loop.runUntilIdle();
        testsupport::processQtEvents();
        // Lays out what changed the way a drawn frame does.
        (void)welcome->window()->grabWindow();
    }
    bool shows(const QString& text) { return !testsupport::showingText(*welcome->window(), text).empty(); }
    using LoopAndFolder::loop;

    QmlViews views;
    std::unique_ptr<QmlOnboardingWindow> welcome;
};

TEST_F(WelcomeWindow, AGrantShowsWithinASecondWithoutAClick) {
    welcome->presenter()->choose(WelcomePresenter::permission);
    settle();
    EXPECT_TRUE(shows("Open System Settings"));
    EXPECT_TRUE(shows("Continue Anyway"));
    accessibility->trusted = true;
    loop.advance(rt::seconds(1));
    settle();
    EXPECT_TRUE(shows("Device Control and Data Access is on."));
    EXPECT_TRUE(shows("Continue"));
    EXPECT_FALSE(shows("Open System Settings"));
}

TEST_F(WelcomeWindow, EscapeClosesTheWindowAndTheTourComesBackOnItsStep) {
    welcome->presenter()->choose(WelcomePresenter::permission);
    settle();
    QTest::keyClick(welcome->window(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(welcome->window()->isVisible());
    welcome->show();
    settle();
    EXPECT_TRUE(welcome->window()->isVisible());
    EXPECT_EQ(welcome->presenter()->page(), WelcomePresenter::permission);
}

// As a Mac's tab, a focused step tab answers Space; Return stays the default button's.
TEST_F(WelcomeWindow, AFocusedStepTabAnswersSpaceAndReturnIsStillTheDefaultButtons) {
    welcome->presenter()->choose(WelcomePresenter::permission);
    settle();
    ASSERT_TRUE(shows("Continue Anyway"));
    QTest::keyClick(welcome->window(), Qt::Key_Tab);  // the first step tab, "Welcome"
    QTest::keyClick(welcome->window(), Qt::Key_Return);
    settle();
    EXPECT_EQ(welcome->presenter()->page(), WelcomePresenter::permission + 1) << "Continue's next step";
    QTest::keyClick(welcome->window(), Qt::Key_Space);
    settle();
    EXPECT_EQ(welcome->presenter()->page(), 0);
}

TEST_F(WelcomeWindow, AStepThatFitsMovesTheWindowWhenDraggedByItsBody) {
    auto& window = *welcome->window();
    window.setPosition(200, 150);
    testsupport::processQtEvents();
    const QPoint start = window.position();
    dragWindow(window, QPoint(16, 300), QPoint(24, 10));  // the body's margin, under the welcome text
    EXPECT_EQ(window.position(), start + QPoint(24, 10));
}

TEST_F(WelcomeWindow, EveryStepFitsWithTheLongerPermissionNameInEitherTheme) {
    EXPECT_EQ(welcome->window()->size(), QSize(600, 500));
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(std::to_string(page) + (dark ? " dark" : " light"));
            welcome->presenter()->choose(page);
            settle();
            EXPECT_EQ(testsupport::textThatDoesNotFit(welcome->window()->contentItem()), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace zorvel
