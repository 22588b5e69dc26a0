#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/QmlUpdateWindow.hpp"
#include "Zorvel/QmlViews.hpp"

namespace zorvel {
namespace {

using Kind = UpdateSession::Stage::Kind;
using Action = UpdateSession::ActionKind;

UpdateSession::Stage stage(Kind kind) { return {kind, {}}; }

// A session whose actions write their names down, in an update window that is not shown yet.
struct UpdateWindowFixture {
    QGuiApplication& app = testsupport::qtApp();
    QmlViews views;
    UpdateSession session{"2.0"};
    std::string called;
    int activations = 0;
    QmlUpdateWindow window{views, session, options()};

    UpdateWindowFixture() {
        for (auto action : {Action::install, Action::later, Action::skip, Action::cancel, Action::close,
                            Action::retry, Action::learnMore})
            session.setAction(action, [this, name = std::string(actionName(action))] {
                called += called.empty() ? name : "," + name;
            });
        session.setOffered("2.1");
        session.setCurrent("2.0");
        session.setNotesURL("https://zorvel.tamblewick.com/notes/2.1.html");
        session.setNotes(ReleaseNotes{"Faster and calmer.", {{"New", {"A **quicker** search", "Profiles"}}},
                                      "Thanks for the reports."});
    }

    UpdateWindowOptions options() {
        UpdateWindowOptions options;
        options.view.calendar = LocalCalendar{"en_US", "UTC"};
        options.activate = [this] { ++activations; };
        return options;
    }

    QQuickView& shown() {
        window.show();
        testsupport::processQtEvents();
        return *window.window();
    }

    // The buttons on screen, left to right.
    std::vector<QQuickItem*> buttons() {
        testsupport::layOut(*window.window());
        std::vector<QQuickItem*> found;
        auto visit = [&found](auto&& self, QQuickItem* item) -> void {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickAbstractButton")) found.push_back(item);
            for (auto* child : item->childItems()) self(self, child);
        };
        visit(visit, window.window()->rootObject());
        std::ranges::sort(found, {}, [](QQuickItem* item) { return item->mapToScene({0, 0}).x(); });
        return found;
    }

    // The visible button with that label, or null.
    QQuickItem* button(const QString& title) {
        for (auto* item : buttons())
            if (item->property("text") == title) return item;
        return nullptr;
    }

    std::vector<std::string> visibleButtons() {
        std::vector<std::string> titles;
        for (auto* item : buttons()) titles.push_back(item->property("text").toString().toStdString());
        return titles;
    }

    void click(const QString& title) {
        auto* item = button(title);
        ASSERT_TRUE(item) << title.toStdString();
        QTest::mouseClick(window.window(), Qt::LeftButton, {}, testsupport::centreOf(item));
        testsupport::processQtEvents();
    }

    void press(Qt::Key key) {
        QTest::keyClick(window.window(), key);
        testsupport::processQtEvents();
    }
};

TEST(UpdateWindowTest, IsMadeOnceAndComesBackWithTheSessionsState) {
    UpdateWindowFixture fixture;
    EXPECT_FALSE(fixture.window.isVisible());
    fixture.window.close();  // nothing to hide yet
    fixture.session.setStage(Kind::found);
    auto* first = &fixture.shown();
    fixture.window.show();
    EXPECT_EQ(fixture.window.window(), first);
    EXPECT_TRUE(fixture.window.isVisible());
    EXPECT_EQ(fixture.activations, 2);
    EXPECT_EQ(first->title(), "Zorvel Update");
    EXPECT_EQ(first->size(), QSize(600, 560));
    EXPECT_EQ(fixture.visibleButtons(),
              (std::vector<std::string>{"Skip This Version", "Remind Me Later", "Install"}));

    fixture.window.close();
    EXPECT_FALSE(fixture.window.isVisible());
    fixture.session.setStage(Kind::ready);
    EXPECT_EQ(&fixture.shown(), first);
    EXPECT_EQ(fixture.visibleButtons(), (std::vector<std::string>{"Remind Me Later", "Install and Relaunch"}));
}

TEST(UpdateWindowTest, ButtonsReturnEscapeAndTheCloseButtonRunTheStagesActions) {
    struct Row {
        UpdateSession::Stage stage;
        bool informational;
        std::vector<std::string> buttons;
        const char* onReturn;
        const char* onEscape;  // the close button means the same
    };
    const Row rows[] = {
        {stage(Kind::checking), false, {"Cancel"}, "", "cancel"},
        {stage(Kind::found), false, {"Skip This Version", "Remind Me Later", "Install"}, "install", "later"},
        {stage(Kind::found), true, {"Skip This Version", "Remind Me Later", "Learn More"}, "learnMore", "later"},
        {stage(Kind::downloading), false, {"Cancel"}, "", "cancel"},
        {stage(Kind::extracting), false, {}, "", ""},
        {stage(Kind::ready), false, {"Remind Me Later", "Install and Relaunch"}, "install", "later"},
        {stage(Kind::installing), false, {}, "", ""},
        {stage(Kind::upToDate), false, {"OK"}, "close", "close"},
        {UpdateSession::Stage::failed("The signature did not match."), false, {"Close", "Try Again"}, "retry", "close"},
    };
    const std::map<std::string, std::string> runs = {
        {"Cancel", "cancel"},     {"Skip This Version", "skip"},   {"Remind Me Later", "later"},
        {"Install", "install"},   {"Learn More", "learnMore"},     {"Install and Relaunch", "install"},
        {"OK", "close"},          {"Close", "close"},              {"Try Again", "retry"}};
    for (const auto& row : rows) {
        UpdateWindowFixture fixture;
        fixture.session.setInformational(row.informational);
        fixture.session.setStage(row.stage);
        auto& window = fixture.shown();
        SCOPED_TRACE(fixture.window.model().stage().toStdString());
        EXPECT_EQ(fixture.visibleButtons(), row.buttons);
        fixture.called.clear();
        fixture.press(Qt::Key_Return);
        EXPECT_EQ(fixture.called, row.onReturn);
        fixture.called.clear();
        fixture.press(Qt::Key_Escape);
        EXPECT_EQ(fixture.called, row.onEscape);
        fixture.called.clear();
        window.close();
        testsupport::processQtEvents();
        EXPECT_EQ(fixture.called, row.onEscape);
        EXPECT_TRUE(window.isVisible()) << "only the driver hides the window";
        // Clicked last, after the keys above were tried on the window as it opened.
        for (const auto& title : row.buttons) {
            fixture.called.clear();
            fixture.click(QString::fromStdString(title));
            EXPECT_EQ(fixture.called, runs.at(title)) << title;
        }
    }
}

TEST(UpdateWindowTest, EveryStageFitsItsWindowInBothAppearances) {
    for (bool dark : {false, true}) {
        UpdateWindowFixture fixture;
        fixture.views.theme().setDark(dark);
        fixture.session.setExpected(268'435'456);
        fixture.session.setReceived(100'000'000);
        fixture.session.setReleased(rt::Date::fromCalendar(2026, 12, 14, 9, 0, 0));
        for (auto stage : {Kind::checking, Kind::found, Kind::downloading, Kind::extracting, Kind::ready,
                           Kind::installing, Kind::upToDate}) {
            fixture.session.setStage(stage);
            auto& window = fixture.shown();
            SCOPED_TRACE(fixture.window.model().stage().toStdString() + (dark ? " dark" : " light"));
            EXPECT_EQ(testsupport::textThatDoesNotFit(window.rootObject()), std::vector<std::string>{});
        }
        fixture.session.setStage(UpdateSession::Stage::failed(
            "The update could not be installed: the downloaded copy is not Zorvel, or not the version offered."));
        EXPECT_EQ(testsupport::textThatDoesNotFit(fixture.shown().rootObject()), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zorvel
