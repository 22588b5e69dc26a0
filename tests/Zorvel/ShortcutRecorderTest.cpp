#include <gtest/gtest.h>

#include "Support/ShownQml.hpp"
#include "ZorvelCore/KeyShortcut.hpp"

namespace {

using namespace zorvel;

// A recorder between two fields, its last `recorded` kept, refusing Command-Q.
constexpr const char* recorderBetweenFields = R"(
import QtQuick
import ZorvelDesign
Item {
    width: 420
    height: 160
    property string last
    property int records: 0
    Column {
        spacing: 8
        ZorvelTextField { objectName: "before"; title: "Before" }
        ShortcutRecorder {
            objectName: "recorder"
            current: ({ keyCode: 1, modifiers: 0x180000 })
            refusal: shortcut => shortcut.keyCode === 12 && shortcut.modifiers === 0x100000 ? "Command-Q quits apps." : ""
            onRecorded: shortcut => {
                parent.parent.last = shortcut === null ? "none" : shortcut.keyCode + " " + shortcut.modifiers;
                parent.parent.records += 1;
            }
        }
        ZorvelTextField { objectName: "after"; title: "After" }
    }
}
)";

struct Recorder : testsupport::ShownQml {
    QQuickItem* recorder = nullptr;

    Recorder() : ShownQml(recorderBetweenFields, QSize(420, 160)) {
        recorder = item("recorder");
        recorder->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Space);
    }
    bool recording() const { return recorder->property("recording").toBool(); }
};

TEST(ShortcutRecorder, TakesOnlyKeysTheRulesAllowFromSynthesizedKeyEvents) {
    testsupport::qtApp();
    constexpr auto command = KeyShortcut::command, option = KeyShortcut::option, control = KeyShortcut::control,
                   shift = KeyShortcut::shift;
    enum class Outcome { stillRecording, cancelled, passedOn, cleared, recorded, refused };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
        KeyShortcut shortcut = {};
        const char* focusAfter = "recorder";
    } cases[] = {
        {"Escape alone cancels", Qt::Key_Escape, {}, Outcome::cancelled},
        {"Tab alone ends and moves on", Qt::Key_Tab, {}, Outcome::passedOn, {}, "after"},
        {"Shift-Tab ends and moves back", Qt::Key_Backtab, Qt::ShiftModifier, Outcome::passedOn, {}, "before"},
        {"Delete alone clears", Qt::Key_Backspace, {}, Outcome::cleared},
        {"a letter alone waits", Qt::Key_A, {}, Outcome::stillRecording},
        {"Shift is not enough", Qt::Key_A, Qt::ShiftModifier, Outcome::stillRecording},
        {"an arrow alone waits", Qt::Key_Up, {}, Outcome::stillRecording},
        {"Command-Shift-A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, Outcome::recorded, {0, command | shift}},
        {"Control-Option-Space", Qt::Key_Space, Qt::MetaModifier | Qt::AltModifier, Outcome::recorded, {49, control | option}},
        {"Command-Escape is a shortcut", Qt::Key_Escape, Qt::ControlModifier, Outcome::recorded, {53, command}},
        {"Option-Delete is a shortcut", Qt::Key_Backspace, Qt::AltModifier, Outcome::recorded, {51, option}},
        {"F5 (96) alone", Qt::Key_F5, {}, Outcome::recorded, {96, 0}},
        {"F1 (122) alone", Qt::Key_F1, {}, Outcome::recorded, {122, 0}},
        {"Home alone", Qt::Key_Home, {}, Outcome::recorded, {115, 0}},
        {"Forward Delete alone", Qt::Key_Delete, {}, Outcome::recorded, {117, 0}},
        {"Shift-Page Down", Qt::Key_PageDown, Qt::ShiftModifier, Outcome::recorded, {121, shift}},
        {"a refused shortcut shows its sentence", Qt::Key_Q, Qt::ControlModifier, Outcome::refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        ASSERT_TRUE(r.recording()) << "Space starts recording";
        QTest::keyClick(&r.window, c.key, c.modifiers);
        testsupport::processQtEvents();
        const auto last = r.root->property("last").toString().toStdString();
        const int records = r.root->property("records").toInt();
        const auto refusal = r.recorder->property("refusalText").toString();
        EXPECT_EQ(r.recording(), c.outcome == Outcome::stillRecording);
        EXPECT_EQ(r.focused(), c.focusAfter);
        EXPECT_EQ(records, c.outcome == Outcome::recorded || c.outcome == Outcome::cleared ? 1 : 0);
        EXPECT_EQ(refusal, c.outcome == Outcome::refused ? "Command-Q quits apps." : "");
        const std::string expected = c.outcome == Outcome::cleared    ? "none"
                                     : c.outcome == Outcome::recorded ? std::to_string(c.shortcut.keyCode) + " " +
                                                                           std::to_string(c.shortcut.modifiers)
                                                                      : "";
        EXPECT_EQ(last, expected);
    }
}

}  // namespace
