import QtQuick

// The filled honey button of a view's primary action; dimmed while disabled.
ZorvelButton {
    color: Zorvel.honey
    labelColor: Zorvel.inkOnHoney
}
