#include <gtest/gtest.h>

#include <QAccessible>

#include <string_view>

#include "Support/QuickItems.hpp"
#include "Support/ShownQml.hpp"
#include "Support/ViewFit.hpp"

namespace {

// One of each control, each enabled one followed by a disabled twin that the keyboard must pass over, and a
// window's cancel and default buttons competing for Escape and Return. `last` says what the latest action was.
constexpr const char* everyControl = R"(
import QtQuick
import ZorvelDesign
Column {
    id: root
    width: 420
    spacing: 6
    property string last
    readonly property var lanes: [{ title: "Shown", value: "shown" }, { title: "Hidden", value: "hidden" }]
    readonly property var profiles: [{ value: "work", label: "Work" }, { value: "home", label: "Home" }]
    ZorvelAccentButton { objectName: "accent"; text: "Export"; onClicked: root.last = "accent" }
    ZorvelAccentButton { text: "Exporting"; enabled: false; onClicked: root.last = "disabled accent" }
    ZorvelOutlineButton { objectName: "outline"; text: "Not Now"; onClicked: root.last = "outline" }
    ZorvelOutlineButton { text: "Later"; enabled: false; onClicked: root.last = "disabled outline" }
    ZorvelSwitch { objectName: "switch"; label: "Live layout"; onToggled: root.last = "switch " + checked }
    ZorvelSwitch { label: "Show in Dock"; enabled: false }
    ZorvelLink { objectName: "link"; text: "Show the log"; onClicked: root.last = "link" }
    ZorvelLink { text: "Hide the log"; enabled: false; onClicked: root.last = "disabled link" }
    ZorvelSegmented {
        objectName: "segmented"; name: "Lane"; options: root.lanes; selection: "shown"
        onActivated: value => root.last = "segmented " + value
    }
    ZorvelSegmented { name: "Old lane"; options: root.lanes; selection: "shown"; enabled: false }
    ZorvelPicker {
        objectName: "picker"; title: "Profile"; options: root.profiles; selection: "work"; extraLabel: "New Profile…"
        onActivated: value => root.last = "picker " + value
        onExtraChosen: root.last = "picker extra"
    }
    ZorvelPicker { title: "Old profile"; options: root.profiles; enabled: false }
    ZorvelTextField {
        objectName: "field"; title: "Profile name"; prompt: "Work"; acceptsPrompt: true
        onSubmitted: root.last = "submitted " + text
        onCancelled: root.last = "cancelled"
    }
    ZorvelTextField { title: "Alias"; enabled: false }
    ShortcutRecorder { objectName: "recorder"; current: ({ keyCode: 1, modifiers: 0x180000 }) }
    ShortcutRecorder { enabled: false }
    ZorvelOutlineButton { objectName: "cancel"; text: "Cancel"; isCancel: true; onClicked: root.last = "cancel" }
    ZorvelOutlineButton { objectName: "default"; text: "Done"; isDefault: true; onClicked: root.last = "default" }
}
)";

struct Controls : testsupport::ShownQml {
    Controls() : ShownQml(everyControl, QSize(420, 0)) {}
    std::string last() const { return root->property("last").toString().toStdString(); }
};

// Whether a honey focus ring is drawn somewhere inside the item.
bool showsFocusRing(QQuickItem* item) {
    for (auto* child : item->findChildren<QQuickItem*>())
        if (QString(child->metaObject()->className()).startsWith("ZorvelFocusRing") && child->isVisible()) return true;
    return false;
}

TEST(Controls, TabVisitsEachEnabledControlInOrderWithItsRingAndSkipsTheDisabledOnes) {
    testsupport::qtApp();
    Controls controls;
    const std::vector<QString> order{"accent", "outline", "switch", "link",    "segmented",
                                     "picker", "field",   "recorder", "cancel", "default"};
    controls.item("accent")->forceActiveFocus(Qt::TabFocusReason);
    testsupport::processQtEvents();
    std::vector<QString> visited{controls.focused()};
    for (std::size_t i = 1; i <= order.size(); ++i) {
        controls.press(Qt::Key_Tab);
        visited.push_back(controls.focused());
    }
    auto expected = order;
    expected.push_back("accent");  // round to the start
    EXPECT_EQ(visited, expected);

    for (const auto& name : order) {
        SCOPED_TRACE(name.toStdString());
        auto* item = controls.item(name.toUtf8().constData());
        item->forceActiveFocus(Qt::TabFocusReason);
        testsupport::processQtEvents();
        EXPECT_TRUE(showsFocusRing(item));
        controls.press(Qt::Key_Tab);
        EXPECT_FALSE(showsFocusRing(item)) << "the ring goes with the focus";
    }
}

TEST(Controls, SayWhatTheyAreAndReadAsDisabledWhenTheyAre) {
    testsupport::qtApp();
    Controls controls;
    struct Case {
        const char* name;
        QAccessible::Role role;
        const char* accessibleName;
        const char* value;  // the description or text a screen reader reads after the name
    } cases[] = {
        {"accent", QAccessible::Button, "Export", ""},
        {"switch", QAccessible::CheckBox, "Live layout", ""},
        {"link", QAccessible::Link, "Show the log", ""},
        {"segmented", QAccessible::PageTabList, "Lane", "Shown"},
        {"picker", QAccessible::ComboBox, "Profile", "Work"},
        {"field", QAccessible::EditableText, "Profile name", "Work"},
        {"recorder", QAccessible::Button, "⌥⌘S", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* accessible = QAccessible::queryAccessibleInterface(controls.item(c.name));
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.accessibleName);
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), c.value);
        EXPECT_FALSE(accessible->state().disabled);
    }
    for (auto* item : controls.root->childItems()) {
        if (item->isEnabled()) continue;
        auto* accessible = QAccessible::queryAccessibleInterface(item);
        ASSERT_TRUE(accessible);
        EXPECT_TRUE(accessible->state().disabled) << accessible->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(accessible->state().focusable) << accessible->text(QAccessible::Name).toStdString();
    }
}

TEST(Controls, AnswerSpaceReturnAndArrowsTheWayEachKindDoes) {
    testsupport::qtApp();
    struct Case {
        const char* what;
        const char* control;
        std::vector<Qt::Key> keys;
        std::string last;
    } cases[] = {
        {"Space presses a button", "accent", {Qt::Key_Space}, "accent"},
        {"Return presses the focused button, not the default one", "outline", {Qt::Key_Return}, "outline"},
        {"Space flips a switch", "switch", {Qt::Key_Space}, "switch true"},
        {"Return flips a switch", "switch", {Qt::Key_Return}, "switch true"},
        {"Space follows a link", "link", {Qt::Key_Space}, "link"},
        {"Return follows a link", "link", {Qt::Key_Return}, "link"},
        {"Right chooses the next segment", "segmented", {Qt::Key_Right}, "segmented hidden"},
        {"Left at the first segment changes nothing", "segmented", {Qt::Key_Left}, ""},
        {"Down chooses the next entry of a closed picker", "picker", {Qt::Key_Down}, "picker home"},
        {"Up at the first entry changes nothing", "picker", {Qt::Key_Up}, ""},
        {"Space opens the list, Down and Return choose", "picker", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return},
         "picker home"},
        {"the extra entry is reached from the keyboard", "picker",
         {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, "picker extra"},
        {"Escape closes the list without a choice", "picker", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape}, ""},
        {"Right takes the prompt, Return submits", "field", {Qt::Key_Right, Qt::Key_Return}, "submitted Work"},
        {"Escape cancels a field", "field", {Qt::Key_Escape}, "cancelled"},
        {"Escape in a recording well cancels the recording", "recorder", {Qt::Key_Space, Qt::Key_Escape}, ""},
        {"Return where no control takes it presses the default button", "segmented", {Qt::Key_Return}, "default"},
        {"Escape where no control takes it presses the cancel button", "segmented", {Qt::Key_Escape}, "cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Controls controls;
        controls.item(c.control)->forceActiveFocus(Qt::TabFocusReason);
        testsupport::processQtEvents();
        for (auto key : c.keys) controls.press(key);
        EXPECT_EQ(controls.last(), c.last);
    }
}

// The controls a click gives the keyboard to, and those whose list or card takes it while open.
constexpr const char* clickableControls = R"(
import QtQuick
import ZorvelDesign
import ZorvelSettings
Column {
    id: root
    width: 320
    spacing: 8
    property string last
    ZorvelSegmented {
        objectName: "segmented"; name: "Lane"; selection: "shown"
        options: [{ title: "Shown", value: "shown" }, { title: "Hidden", value: "hidden" }]
        onActivated: value => root.last = value
    }
    ZorvelPicker {
        objectName: "picker"; width: 200; title: "Profile"; selection: "work"
        options: [{ value: "work", label: "Work" }, { value: "home", label: "Home" }]
        onActivated: value => root.last = value
    }
    ZorvelColorWell { objectName: "well"; name: "Tint"; onPicked: root.last = "picked" }
    ActionMenu {
        objectName: "menu"; label: "More"; items: [{ title: "Rename", action: "rename" }]
        onTriggered: action => root.last = action
    }
    RehideSlider { objectName: "slider"; name: "Rehide"; onMoved: root.last = "moved" }
    ZorvelAccentButton { text: "Done"; isDefault: true; onClicked: root.last = "default" }
}
)";

// Whether a focus ring shows anywhere in the window, open lists and cards included.
bool windowShowsFocusRing(QQuickWindow& window) {
    std::vector<QQuickItem*> rings;
    testsupport::collect(window.contentItem(), [](QQuickItem* item) {
        return QString(item->metaObject()->className()).startsWith("ZorvelFocusRing") && testsupport::shows(item);
    }, rings);
    return !rings.empty();
}

// As on the Mac, a click leaves no ring, neither on the control nor where its list or card puts the keyboard, and
// Return stays the default button's; only the keyboard's focus wears one, and gets it back when the list it
// opened closes.
TEST(Controls, OnlyTheKeyboardsFocusWearsTheRingNeverAClicks) {
    testsupport::qtApp();
    struct Case {
        const char* control;
        std::vector<const char*> thenClick;  // texts in its list, clicked after the control
        std::vector<Qt::Key> thenPress;
        std::string last;
    } cases[] = {
        {"segmented", {}, {}, "hidden"},
        {"picker", {"Home"}, {}, "home"},
        {"well", {}, {Qt::Key_Escape}, ""},
        {"menu", {"Rename"}, {}, "rename"},
        {"slider", {}, {}, "moved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        testsupport::ShownQml shown(clickableControls, QSize(320, 420));
        auto* control = shown.item(c.control);
        ASSERT_TRUE(control);
        // A segmented control is clicked on its second segment, the rest in the middle.
        const QPoint at = std::string_view(c.control) == "segmented"
                              ? control->mapToScene(QPointF(control->width() * 0.75, control->height() / 2)).toPoint()
                              : testsupport::centreOf(control);
        QTest::mouseClick(&shown.window, Qt::LeftButton, {}, at);
        testsupport::processQtEvents();
        EXPECT_FALSE(windowShowsFocusRing(shown.window)) << "clicked";
        for (const char* text : c.thenClick) {
            const auto entries = testsupport::showingText(shown.window, text, "QQuickText");
            ASSERT_EQ(entries.size(), 1u) << text;
            testsupport::clickItem(shown.window, entries.front());
            testsupport::processQtEvents();
        }
        for (auto key : c.thenPress) shown.press(key);
        EXPECT_EQ(shown.root->property("last").toString().toStdString(), c.last);
        EXPECT_FALSE(windowShowsFocusRing(shown.window)) << "after its list closed";
        shown.press(Qt::Key_Return);
        EXPECT_EQ(shown.root->property("last").toString().toStdString(), "default") << "a click takes no Return";
        QTest::mouseMove(&shown.window, QPoint(-500, -500));  // outside, off the lists of the windows after it

        // Tab brings the control the keyboard.
        shown.item(std::string_view(c.control) == "segmented" ? "slider" : "segmented")->forceActiveFocus();
        control->forceActiveFocus(Qt::TabFocusReason);
        shown.press(Qt::Key_Space);  // opens the lists and the card
        shown.press(Qt::Key_Escape);
        EXPECT_TRUE(testsupport::openPopups(shown.window).empty());
        EXPECT_EQ(shown.window.activeFocusItem(), control);
        EXPECT_TRUE(showsFocusRing(control)) << "reached by Tab";
    }
}

}  // namespace

// A picker low in its window with more entries than there is room for below it: the list opens under it,
// ends inside the window and scrolls the rest, the chosen entry kept in sight as the keys move.
TEST(Controls, ALongPickerListOpensUnderItsPickerAndScrollsInsideTheWindow) {
    testsupport::qtApp();
    testsupport::ShownQml shown(R"(
import QtQuick
import ZorvelDesign
Item {
    width: 420; height: 400
    ZorvelPicker {
        objectName: "picker"; y: 200; width: 220; title: "Item"
        options: Array.from({ length: 30 }, (_, i) => ({ value: "item" + i, label: "Item " + i }))
    }
}
)", QSize(420, 400));
    auto* picker = shown.item("picker");
    ASSERT_TRUE(picker);
    QMetaObject::invokeMethod(picker, "open");
    testsupport::processQtEvents();
    const auto popups = testsupport::openPopups(shown.window);
    ASSERT_EQ(popups.size(), 1u);
    const QRectF list = testsupport::frameOf(popups.front());
    EXPECT_GE(list.top(), testsupport::frameOf(picker).bottom()) << "under its picker";
    EXPECT_LE(list.bottom(), 400 - 4) << "inside the window";
    EXPECT_EQ(testsupport::textThatDoesNotFit(shown.window.contentItem()), std::vector<std::string>{});
    for (int i = 0; i < 20; ++i) shown.press(Qt::Key_Down);
    auto entries = testsupport::showingText(shown.window, "Item 20", "QQuickText");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_LE(testsupport::frameOf(entries.front()).bottom(), list.bottom()) << "scrolled into sight";
    shown.press(Qt::Key_Return);
    EXPECT_EQ(picker->property("selection").toString(), "item20");
}
