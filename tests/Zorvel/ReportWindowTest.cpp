// The problem-report window and its sheet, headless: each phase's screen, its keys and buttons, the consent
// and the copy buttons, the previews and the draft.
#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Support/QuickItems.hpp"
#include "Support/ReportSetup.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/QmlReportWindow.hpp"

namespace zorvel {
namespace {

namespace phases = ReportProblem::Phases;

// A transport that keeps every report in flight until the test answers.
struct HeldTransport final : ReportProblem::Transport {
    std::vector<std::function<void(ReportProblem::Outcome)>> pending;
    void post(ReportProblem::Request, std::function<void(ReportProblem::Outcome)> done) override {
        pending.push_back(std::move(done));
    }
};

struct ReportWindowFixture : ::testing::Test {
    QGuiApplication& app = testsupport::qtApp();
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    testsupport::ReportSetup setup{loop, folder / "home"};
    std::shared_ptr<HeldTransport> transport = std::make_shared<HeldTransport>();
    QmlViews views;
    int activations = 0;
    // Read when the window is first wanted.
    ReportProblem::Config config = setup.config();
    std::unique_ptr<QmlReportWindow> made;

    QmlReportWindow& window() {
        if (!made)
            made = std::make_unique<QmlReportWindow>(
                views, ReportWindowOptions{.config = config,
                                           .services = setup.services(transport),
                                           .activate = [this] { ++activations; }});
        return *made;
    }
    // The plain view's report: no content of the app's own, no consent to ask for, and a report page.
    void usePlainView() {
        config.content = std::nullopt;
        config.consent = std::nullopt;
        config.fallbackPage = "https://reports.example.com/help";
    }

    QQuickView& shown(std::optional<std::string> preview = std::nullopt) {
        window().show(std::move(preview));
        settle();
        return *window().window();
    }
    void settle() {
        loop.runUntilIdle();
        testsupport::processQtEvents();
    }
    QQuickItem* item(const char* name) {
        return window().window()->rootObject()->findChild<QQuickItem*>(name);
    }
    bool showing(const char* name) {
        auto* found = item(name);
        return found && testsupport::shows(found);
    }
    std::string screen() {
        for (const char* name :
             {"writingScreen", "sentScreen", "emailedScreen", "savedScreen", "failedScreen"})
            if (showing(name)) return name;
        return "none";
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window().window(), key, modifiers);
        settle();
    }
    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        testsupport::clickItem(*window().window(), target);
        settle();
    }
    void type(const std::string& text) {
        for (char c : text) QTest::keyClick(window().window(), c);
        settle();
    }
    ReportProblem::Model& model() { return *window().presenter()->model(); }
    // Where the bottom of the button titled `title` is in its window.
    double bottomOf(const char* title) {
        return testsupport::frameOf(testsupport::showingText(*window().window(), title).at(0)).bottom();
    }
};

TEST_F(ReportWindowFixture, OpensOnceAndKeepsTheTextAcrossClosing) {
    auto& view = shown();
    EXPECT_EQ(view.title(), "Report a Problem");
    EXPECT_EQ(view.size(), QSize(560, 500));
    EXPECT_EQ(screen(), "writingScreen");
    EXPECT_TRUE(item("reportEditor")->hasActiveFocus());
    type("Icons stayed hidden");
    EXPECT_EQ(model().text(), "Icons stayed hidden");

    EXPECT_EQ(&shown(), &view) << "the open report only comes forward";
    EXPECT_EQ(activations, 2);

    press(Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
    shown();
    EXPECT_EQ(model().text(), "Icons stayed hidden") << "a new window starts from the draft";
}

TEST_F(ReportWindowFixture, ThePlaceholderTheConsentAndTheButtonStylesFollowTheReport) {
    setup.consent = false;
    shown();
    EXPECT_TRUE(showing("placeholder"));
    type(" ");
    EXPECT_FALSE(showing("placeholder"));
    EXPECT_FALSE(model().canSend());
    EXPECT_FALSE(model().canEmail());
    type("It broke");
    EXPECT_TRUE(model().canEmail());
    // Without consent mail is the way, and Send an outline that does nothing.
    EXPECT_TRUE(showing("emailButtonAccent"));
    EXPECT_TRUE(showing("sendButtonOutline"));
    EXPECT_FALSE(item("sendButtonOutline")->isEnabled());
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(transport->pending.empty());

    click(item("consentSwitch"));
    EXPECT_TRUE(setup.consent);
    EXPECT_TRUE(showing("emailButtonOutline"));
    EXPECT_TRUE(showing("sendButtonAccent"));

    // A click leaves the keyboard where it was; reached with Tab, the switch has it, and Command-Return is still
    // the window's Send.
    EXPECT_TRUE(item("reportEditor")->hasActiveFocus());
    item("consentSwitch")->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(setup.consent);
    ASSERT_EQ(transport->pending.size(), 1u);
    EXPECT_EQ(screen(), "writingScreen");
    EXPECT_EQ(item("sendButtonAccent")->property("text"), "Sending…");
    EXPECT_FALSE(item("reportEditor")->isEnabled());
    click(item("consentSentence"));
    EXPECT_TRUE(setup.consent) << "held still while sending";
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(transport->pending.size(), 1u);

    transport->pending[0](ReportProblem::Answer{200, R"({"id":"R-5"})"});
    settle();
    EXPECT_EQ(screen(), "sentScreen");
    EXPECT_EQ(item("reportNumber")->property("text"), "R-5");
    // The editor that had the keyboard is gone with its screen: Return is the sent screen's Close, and typing
    // changes nothing.
    type("x");
    EXPECT_EQ(model().text(), " It broke");
    press(Qt::Key_Return);
    EXPECT_FALSE(window().window()->isVisible());
}

TEST_F(ReportWindowFixture, EachOutcomeScreenAnswersReturnAndEscape) {
    struct Row {
        const char* preview;
        const char* screen;
        const char* afterReturn;  // the screen then, or "closed"
        const char* afterEscape;
    };
    const Row rows[] = {
        {"sent", "sentScreen", "closed", "sentScreen"},
        {"emailed", "emailedScreen", "closed", "emailedScreen"},
        {"saved", "savedScreen", "closed", "savedScreen"},
        {"failed", "failedScreen", "writingScreen", "closed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preview);
        for (auto key : {Qt::Key_Return, Qt::Key_Escape}) {
            auto& view = shown(row.preview);
            EXPECT_EQ(screen(), row.screen);
            press(key);
            const char* expected = key == Qt::Key_Return ? row.afterReturn : row.afterEscape;
            if (std::string(expected) == "closed") {
                EXPECT_FALSE(view.isVisible());
            } else {
                EXPECT_TRUE(view.isVisible());
                EXPECT_EQ(screen(), expected);
            }
        }
    }
    // The failed preview's Try Again starts an empty report.
    shown("failed");
    press(Qt::Key_Return);
    EXPECT_EQ(model().text(), "");
    EXPECT_TRUE(item("reportEditor")->hasActiveFocus());
}

TEST_F(ReportWindowFixture, CopyShowsCopiedForItsOwnSecondAndAHalf) {
    shown("sent");
    click(item("copyNumber"));
    EXPECT_EQ(setup.pasteboard->string(), "R-7K3QXM");
    EXPECT_EQ(setup.pasteboard->clears(), 1);
    EXPECT_EQ(item("copyNumber")->property("text"), "Copied");
    loop.advance(rt::seconds(1.49));
    settle();
    EXPECT_EQ(item("copyNumber")->property("text"), "Copied");
    loop.advance(rt::seconds(0.02));
    settle();
    EXPECT_EQ(item("copyNumber")->property("text"), "Copy");

    shown("failed");
    auto* copy = item("copyReportButton");
    const auto width = copy->width();
    click(copy);
    loop.advance(rt::seconds(1.0));
    click(copy);
    EXPECT_EQ(copy->property("text"), "Copied");
    EXPECT_EQ(copy->width(), width);
    EXPECT_TRUE(setup.pasteboard->string()->starts_with("Zorvel problem report\n"));
    loop.advance(rt::seconds(0.51));
    settle();
    EXPECT_EQ(copy->property("text"), "Copy Report") << "1.5 s after the first press";
}

TEST_F(ReportWindowFixture, ShowInFinderRevealsTheFileOfTheSavedAndEmailedScreens) {
    for (const char* preview : {"saved", "emailed"}) {
        auto& view = shown(preview);
        click(testsupport::showingText(view, "Show in Finder").at(0));
        // The click left Return to the screen's Close.
        press(Qt::Key_Return);
        EXPECT_FALSE(view.isVisible()) << preview;
    }
    auto file = setup.desktop / QmlReportWindow::previewFile;
    EXPECT_EQ(setup.mac->fileViewer->selections(), (std::vector<sim::FileViewer::Selection>{{file}, {file}}));
    shown("sent");
    window().presenter()->showFile();
    EXPECT_EQ(setup.mac->fileViewer->selections().size(), 2u);
}

TEST_F(ReportWindowFixture, ThePlainViewSendsWithoutAskingWhenNoConsentIsConfigured) {
    usePlainView();
    auto& view = shown();
    EXPECT_EQ(view.size(), QSize(520, 400));
    EXPECT_EQ(view.rootObject()->objectName(), "reportView");
    EXPECT_EQ(screen(), "writingScreen");
    EXPECT_TRUE(item("reportEditor")->hasActiveFocus());
    EXPECT_FALSE(showing("consentSwitch"));
    EXPECT_TRUE(model().sendingAllowed());
    EXPECT_TRUE(showing("placeholder"));
    EXPECT_FALSE(item("sendButtonAccent")->isEnabled());

    // A click anywhere in the box, also well below its one line, gives the editor the keyboard back.
    item("cancelButton")->forceActiveFocus();
    const QRectF box = testsupport::frameOf(item("reportTextBox"));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPointF(box.center().x(), box.bottom() - 10).toPoint());
    settle();
    EXPECT_TRUE(item("reportEditor")->hasActiveFocus());
    type("Two icons stayed hidden");
    // Sending allowed: mail is the plain choice, Send the accent in the configured colours.
    EXPECT_TRUE(showing("emailButtonOutline"));
    EXPECT_EQ(item("sendButtonAccent")->property("fillColor").value<QColor>(), QColor("#e79a2b"));
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(transport->pending.size(), 1u);
    EXPECT_EQ(item("sendButtonAccent")->property("text"), "Sending…");
    EXPECT_FALSE(item("reportEditor")->isEnabled());

    transport->pending[0](ReportProblem::Answer{200, R"({"id":"R-5"})"});
    settle();
    EXPECT_EQ(screen(), "sentScreen");
    EXPECT_EQ(item("sentThanks")->property("text"),
              "Thanks. Your report is R-5. If anybody asks about it, that is the number to give them.");
    press(Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(ReportWindowFixture, ThePlainViewsOutcomeScreensSayWhereTheReportIs) {
    usePlainView();
    const std::string rest = " Everything you wrote, and what Zorvel attached, is in " +
                             std::string(QmlReportWindow::previewFile) + " on your Desktop.";
    // The buttons stand on the bottom margin, however short the text above them.
    const double bottomMargin = 400 - 22;
    shown("saved");
    EXPECT_EQ(screen(), "savedScreen");
    EXPECT_EQ(bottomOf("Close"), bottomMargin);
    EXPECT_EQ(item("savedMessage")->property("text").toString().toStdString(),
              "Could not reach Tamblewick (The Internet connection appears to be offline.)." + rest);
    EXPECT_TRUE(testsupport::showingText(*window().window(), "Back").empty());
    click(testsupport::showingText(*window().window(), "Open the Report Page").at(0));
    EXPECT_EQ(setup.mac->openedUrls->urls(), std::vector<std::string>{"https://reports.example.com/help"});
    click(testsupport::showingText(*window().window(), "Show in Finder").at(0));
    EXPECT_EQ(setup.mac->fileViewer->selections().size(), 1u);

    shown("emailed");
    EXPECT_EQ(screen(), "emailedScreen");
    EXPECT_EQ(bottomOf("Back"), bottomMargin);
    EXPECT_EQ(item("savedMessage")->property("text").toString().toStdString(),
              "A new mail to support@example.com has the report attached." + rest);
    click(testsupport::showingText(*window().window(), "Back").at(0));
    EXPECT_EQ(screen(), "writingScreen");

    shown("failed");
    EXPECT_EQ(screen(), "failedScreen");
    EXPECT_EQ(bottomOf("Try Again"), bottomMargin);
    press(Qt::Key_Return);
    EXPECT_EQ(screen(), "writingScreen") << "Try Again is the default";
    EXPECT_EQ(model().text(), "");
    shown("failed");
    click(item("copyReportButton"));
    EXPECT_TRUE(setup.pasteboard->string()->starts_with("Zorvel problem report\n"));
}

TEST_F(ReportWindowFixture, EveryScreenFitsInBothAppearances) {
    for (bool plain : {false, true}) {
        if (plain) {
            usePlainView();
            made.reset();
        }
        for (bool dark : {false, true}) {
            views.theme().setDark(dark);
            for (const char* preview : {"writing", "sent", "emailed", "saved", "failed"}) {
                // A window on screen would only come forward for the writing screen.
                if (window().window()) window().window()->hide();
                auto& view = shown(preview);
                SCOPED_TRACE(std::string(preview) + (dark ? " dark" : " light") + (plain ? " plain" : ""));
                // A path longer than its line is shortened in the middle of its folder part; every other
                // text fits, the file's name too.
                auto problems = testsupport::textThatDoesNotFit(view.rootObject());
                std::erase_if(problems, [&](const std::string& problem) {
                    return problem.starts_with("\"" + setup.desktop.string().substr(0, 40)) &&
                           problem.ends_with(" is cut short");
                });
                EXPECT_EQ(problems, std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace zorvel
