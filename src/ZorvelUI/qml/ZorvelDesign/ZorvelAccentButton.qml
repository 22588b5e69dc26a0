import QtQuick

// The filled honey button of a view's primary action; dimmed while disabled.
ZorvelButton {
    property bool column: false
    color: Zorvel.honey
    labelColor: Zorvel.inkOnHoney
}
