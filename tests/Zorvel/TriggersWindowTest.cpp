#include <set>

#include "Support/QuickItems.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/SettingsWindowFixture.hpp"
#include "Zorvel/SymbolDrawingProvider.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace zorvel {
namespace {

using settingswindow::collect;
using settingswindow::shows;

TriggerRule rule(std::string name, TriggerCondition condition, TriggerAction action, bool enabled = true) {
    return {rt::Uuid::random(), std::move(name), enabled, std::move(condition), std::move(action)};
}

class TriggersWindow : public settingswindow::SettingsWindow {
protected:
    void open() {
        settings->show();
        showPane("triggers");
    }
    TriggersPresenter& pane() { return *settings->triggers(); }
    std::vector<std::string> ruleNames() {
        std::vector<std::string> names;
        for (const auto& r : model().triggers().rules) names.push_back(r.name);
        return names;
    }
    // The visible items of one kind (a QML type name's C++ class, or an objectName).
    int countShown(const std::function<bool(QQuickItem*)>& match) {
        std::vector<QQuickItem*> found;
        collect(window().contentItem(), [&](QQuickItem* item) { return match(item) && shows(item); }, found);
        return static_cast<int>(found.size());
    }
    QQuickItem* named(const char* objectName) { return withProperty("objectName", objectName); }
    bool sheetOpen() { return pane().builder() != nullptr; }
};

TEST_F(TriggersWindow, TheKickerCountsTheRulesAndEveryRowButTheFirstHasADivider) {
    open();
    EXPECT_TRUE(showsText("Add a rule and your menu bar reacts on its own."));
    EXPECT_TRUE(showsText("NO RULES YET") || showsText("No Rules Yet"));
    model().addTrigger(rule("<img src=x>", TriggerCondition::charging(), TriggerAction::hideHidden()));
    settle();
    EXPECT_FALSE(showsText("Add a rule and your menu bar reacts on its own."));
    auto* name = withText("<img src=x>");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);

    const auto dividers = [&] {
        return countShown([](QQuickItem* item) { return QString(item->metaObject()->className()).startsWith("ZorvelRule"); });
    };
    // Right Now card 1, footer 1, examples 6.
    const int withOneRule = dividers();
    for (int i = 1; i < 12; ++i)
        model().addTrigger(rule("Rule " + std::to_string(i), TriggerCondition::charging(), TriggerAction::hideHidden()));
    settle();
    EXPECT_EQ(dividers(), withOneRule + 11);
    EXPECT_EQ(pane().kicker(), "12 Rules");
}

TEST_F(TriggersWindow, TheTrashAsksInlineOneRuleAtATime) {
    model().addTrigger(rule("A", TriggerCondition::charging(), TriggerAction::hideHidden()));
    model().addTrigger(rule("B", TriggerCondition::charging(), TriggerAction::hideHidden()));
    open();
    click(withProperty("label", "Delete A"));
    click(withProperty("label", "Delete B"));
    EXPECT_FALSE(showsText(QString::fromUtf8("Delete \u201CA\u201D?")));
    EXPECT_TRUE(showsText(QString::fromUtf8("Delete \u201CB\u201D?")));
    click(withText("Delete", "QQuickAbstractButton"));
    EXPECT_EQ(ruleNames(), (std::vector<std::string>{"A"}));
}

TEST_F(TriggersWindow, ThePickersShowTheChosenApplicationsAndItemsIcons) {
    sim::ApplicationSpec paint;
    paint.bundleIdentifier = "com.example.paint";
    paint.name = "Paint";
    paint.activationPolicy = platform::ActivationPolicy::regular;
    mac->world->applications().add(paint);
    auto item = testsupport::barItem("com.example.brush", Section::shown);
    item.appIcon = platform::Image::filled(32, 32, 0x3366CCFF, 2);
    engine->publish({item});
    loop.runUntilIdle();
    open();
    click(withText("Add Rule", "QQuickAbstractButton"));
    ASSERT_TRUE(sheetOpen());
    auto& sheet = *pane().builder();
    sheet.setConditionKind("appRunning");
    sheet.setBundleID("com.example.paint");
    sheet.setActionKind("moveItem");
    sheet.setItemKey(QString::fromStdString(item.id.stableKey()));
    settle();

    std::vector<QQuickItem*> images;
    collect(window().contentItem(), [](QQuickItem* it) { return it->inherits("QQuickImage") && shows(it); }, images);
    // The pictures drawn (loaded, with pixels), by their kind; symbols drawn as images are no pictures.
    std::set<QString> drawn;
    for (auto* image : images) {
        const QUrl source = image->property("source").toUrl();
        if (source.host() == zorvel::SymbolDrawingProvider::name) continue;
        if (image->property("status").toInt() == 1 && image->property("sourceSize").toSize().width() > 0)
            drawn.insert(source.path().section('/', 1, 1));
    }
    EXPECT_EQ(drawn, (std::set<QString>{"app", "icon"}));
}

TEST_F(TriggersWindow, EveryPickerOpensItsListUnderItselfAsACardThatFitsTheWindow) {
    engine->publish({testsupport::barItem("com.example.brush", Section::shown)});
    model().saveProfileFromCurrent("Travel");
    open();
    click(withText("Add Rule", "QQuickAbstractButton"));
    ASSERT_TRUE(sheetOpen());
    for (const char* action : {"moveItem", "switchProfile"}) {
        pane().builder()->setConditionKind("appRunning");
        pane().builder()->setActionKind(action);
        settle();
        std::vector<QQuickItem*> pickers;
        collect(window().contentItem(), [](QQuickItem* item) {
            return item->property("extraLabel").isValid() && item->property("options").isValid() && shows(item);
        }, pickers);
        ASSERT_GE(pickers.size(), 3u) << action;
        for (auto* picker : pickers) {
            const auto title = picker->property("title").toString().toStdString();
            click(picker);
            const auto popups = testsupport::openPopups(window());
            ASSERT_EQ(popups.size(), 1u) << title;
            const QRectF card = testsupport::frameOf(popups.front());
            EXPECT_GE(card.height(), 26.0) << title;
            EXPECT_GE(card.width(), picker->width()) << title;
            EXPECT_GE(card.top(), testsupport::frameOf(picker).bottom()) << title << " opens under its picker";
            EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{}) << title;
            press(Qt::Key_Escape);
            EXPECT_TRUE(testsupport::openPopups(window()).empty()) << title;
            EXPECT_TRUE(sheetOpen()) << "Escape was the list's";
        }
    }
}

TEST_F(TriggersWindow, ReturnSavesOnlyAValidFormAndEscapeCancels) {
    open();
    click(withText("Add Rule", "QQuickAbstractButton"));
    ASSERT_TRUE(sheetOpen());
    EXPECT_TRUE(showsText(QString::fromUtf8("When the battery is below 20%, reveal hidden items.")));
    pane().builder()->setConditionKind("wifiSSID");
    settle();
    EXPECT_TRUE(showsText(QString::fromUtf8("When\u2026")));
    press(Qt::Key_Return);
    EXPECT_TRUE(sheetOpen());
    EXPECT_TRUE(ruleNames().empty());

    press(Qt::Key_Escape);
    EXPECT_FALSE(sheetOpen());
    EXPECT_TRUE(ruleNames().empty());

    click(withText("Add Rule", "QQuickAbstractButton"));
    type("Low");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheetOpen());
    EXPECT_EQ(ruleNames(), (std::vector<std::string>{"Low"}));
}

// A sheet keeps the keyboard, as a Mac's does: Tab and Shift-Tab go round its own controls and never reach the
// pane under it, where Return or Space would press a button the sheet hides.
TEST_F(TriggersWindow, TabAndShiftTabGoRoundTheRuleSheetAndNeverReachThePaneUnderIt) {
    open();
    click(withText("Add Rule", "QQuickAbstractButton"));
    ASSERT_TRUE(sheetOpen());
    settle();
    std::vector<QQuickItem*> panels;
    collect(window().contentItem(), [](QQuickItem* item) { return item->objectName() == "sheetPanel" && shows(item); },
            panels);
    ASSERT_EQ(panels.size(), 1u);
    for (auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        std::set<QQuickItem*> visited;
        for (int i = 0; i < 8; ++i) {
            press(key);
            auto* focused = window().activeFocusItem();
            ASSERT_TRUE(focused);
            EXPECT_TRUE(panels.front()->isAncestorOf(focused))
                << (key == Qt::Key_Tab ? "Tab " : "Shift-Tab ") << i + 1 << " reached "
                << focused->metaObject()->className() << " " << focused->property("text").toString().toStdString();
            visited.insert(focused);
        }
        EXPECT_EQ(visited.size(), 6u) << "the two pickers, the slider, the name field, Cancel and Add Rule";
    }
    EXPECT_TRUE(sheetOpen());
}

// A Mac sheet has one default button: the save button is the rule sheet's one honey button, and the button
// that asks for a permission beside it is a secondary one.
TEST_F(TriggersWindow, TheSaveButtonIsTheRuleSheetsOneHoneyButtonBesideAnyPermissionButton) {
    open();
    click(withText("Add Rule", "QQuickAbstractButton"));
    ASSERT_TRUE(sheetOpen());
    QQuickItem* sheet = named("sheetPanel");
    ASSERT_TRUE(sheet);
    struct Case {
        const char* condition;
        const char* action;
        const char* asks;
    } cases[] = {
        {"wifiSSID", "revealHidden", "Allow Location Access…"},
        {"focusActive", "revealHidden", "Allow Focus Status…"},
        {"batteryBelow", "notify", "Allow Notifications…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asks);
        pane().builder()->setConditionKind(c.condition);
        pane().builder()->setActionKind(c.action);
        settle();
        std::vector<QQuickItem*> buttons;
        collect(sheet, [](QQuickItem* item) { return item->inherits("QQuickAbstractButton") && shows(item); }, buttons);
        std::set<std::string> texts;
        std::vector<QQuickItem*> honey;
        for (auto* button : buttons) {
            texts.insert(button->property("text").toString().toStdString());
            if (button->property("fillColor").value<QColor>().alpha() > 0) honey.push_back(button);
        }
        EXPECT_TRUE(texts.contains(c.asks));
        ASSERT_EQ(honey.size(), 1u);
        EXPECT_EQ(honey.front()->property("text").toString(), "Add Rule");
        EXPECT_TRUE(honey.front()->property("isDefault").toBool());
    }
}

TEST_F(TriggersWindow, ASeededThresholdReadsAsStoredAndOtherAppTakesOnlyABundle) {
    model().addTrigger(rule("Odd", TriggerCondition::batteryAbove(23), TriggerAction::hideHidden()));
    open();
    click(withProperty("label", "Edit Odd"));
    ASSERT_TRUE(sheetOpen());
    EXPECT_EQ(named("percent")->property("text").toString(), "23%");
    pane().builder()->setConditionKind("appRunning");
    settle();
    applicationAnswer = "/Applications/Notes.txt";
    pane().builder()->chooseOtherApp();
    EXPECT_EQ(pane().builder()->bundleID(), "");
    applicationAnswer = "/Applications/Paint.app";
    pane().builder()->chooseOtherApp();
    settle();
    EXPECT_EQ(pane().builder()->bundleID(), "com.example.Paint");
    click(withText("Update Rule", "QQuickAbstractButton"));
    EXPECT_EQ(model().triggers().rules[0].condition, TriggerCondition::appRunning("com.example.Paint"));
}

TEST_F(TriggersWindow, BannersFollowThePermissionsAndNothingIsCutShort) {
    // Never holds, so it never asks for the permission by firing.
    model().addTrigger(rule("Ping", TriggerCondition::appRunning("com.never"), TriggerAction::notify("Plugged in!")));
    model().addTrigger(rule("Office", TriggerCondition::wifiSSID("Office \u201C5G\u201D\u200F"), TriggerAction::hideHidden()));
    model().addTrigger(rule("Quiet", TriggerCondition::focusActive(), TriggerAction::hideHidden()));
    open();
    EXPECT_TRUE(showsText("Zorvel needs your OK to show notifications"));
    EXPECT_TRUE(showsText("Zorvel needs Location access to see your Wi-Fi"));
    EXPECT_TRUE(showsText("Zorvel needs your OK to see whether a Focus is on"));
    mac->location->changeInSystemSettings(platform::LocationAuthorizationStatus::authorizedAlways);
    settle();
    EXPECT_FALSE(showsText("Zorvel needs Location access to see your Wi-Fi"));

    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        for (QSize size : {QSize(900, 620), QSize(980, 700)}) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + std::to_string(size.width()));
            window().resize(size);
            settle();
            (void)window().grabWindow();
            EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
            pane().fillIn(3);
            settle();
            (void)window().grabWindow();
            EXPECT_EQ(testsupport::textThatDoesNotFit(window().contentItem()), std::vector<std::string>{});
            pane().builder()->cancel();
            settle();
        }
    }
}

}  // namespace
}  // namespace zorvel
