import QtQuick
import ZorvelDesign

// The report's text: an editor over the example while it is empty, held still while the report is on its way.
// It takes the keyboard each time it comes up.
Item {
    id: box
    objectName: "reportTextBox"
    required property var report
    property color placeholderColor: Zorvel.ink2

    onVisibleChanged: if (visible) editor.forceActiveFocus()
    Component.onCompleted: if (visible) editor.forceActiveFocus()

    Text {
        objectName: "placeholder"
        visible: box.report.text.length === 0
        anchors.fill: parent
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        anchors.topMargin: 11
        anchors.bottomMargin: 11
        text: box.report.example
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Zorvel.sans
        font.pixelSize: Zorvel.bodySize
        color: box.placeholderColor
        Accessible.ignored: true
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        contentWidth: width
        contentHeight: editor.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        TextEdit {
            id: editor
            objectName: "reportEditor"
            width: scroller.width
            // The whole box is the editor, so a click below the last line still starts typing.
            height: Math.max(implicitHeight, scroller.height)
            topPadding: 5
            leftPadding: 5
            rightPadding: 5
            text: box.report.text
            enabled: box.report.phase !== "sending"
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            color: Zorvel.ink
            selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
            selectedTextColor: Zorvel.ink
            Accessible.role: Accessible.EditableText
            Accessible.name: "What happened"
            onTextChanged: box.report.setText(text)
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y;
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
            }
            // Return is a new line here, never the window's default button.
            Keys.onShortcutOverride: event => event.accepted = Zorvel.takesReturn(event)
        }
    }
}
