import QtQuick

// The outline button of secondary actions; `destructive` draws it in the danger colour.
ZorvelButton {
    property bool destructive: false
    color: "transparent"
    border.width: 1
    border.color: destructive ? Zorvel.danger : Zorvel.buttonLine
    labelColor: destructive ? Zorvel.danger : Zorvel.ink
}
