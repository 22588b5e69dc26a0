import QtQuick
import ZorvelDesign

// Banners for the app's own files in trouble: changes that did not reach the disk, and files that could not
// be read and were set aside. Nothing at all when every file is well.
Column {
    id: cards
    required property var presenter
    spacing: 12

    ZorvelBanner {
        width: parent.width
        visible: cards.presenter.unsaved !== ""
        symbol: "exclamationmark.triangle"
        title: "Zorvel couldn't save your settings"
        Text {
            width: parent.width
            text: cards.presenter.unsaved
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
        }
        ZorvelPathLine {
            width: parent.width
            path: cards.presenter.dataFolder
            reveal: () => ZorvelSetupFiles.reveal()
        }
    }
    Repeater {
        model: cards.presenter.recovered
        ZorvelBanner {
            required property var modelData
            width: cards.width
            symbol: "doc.badge.clock"
            title: modelData.title
            Text {
                width: parent.width
                text: "Your old file is kept beside the new one, renamed."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: Zorvel.sans
                font.pixelSize: 12
                color: Zorvel.ink2
            }
            ZorvelPathLine {
                width: parent.width
                path: modelData.aside
            }
            Item {
                width: parent.width
                height: ok.implicitHeight
                ZorvelOutlineButton {
                    id: ok
                    anchors.right: parent.right
                    text: "OK"
                    column: true
                    onClicked: cards.presenter.dismiss()
                }
            }
        }
    }
}
