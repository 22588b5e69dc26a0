import QtQuick
import ZorvelDesign

// Text.prose: one wrapping text of `parts`, each {text} or {text, url}, the links underlined in `linkColor`.
// A link goes to the window's link handler: the nearest enclosing item with a `handleLink(url)` function
// that returns true takes it; otherwise the workspace opens it.
Text {
    id: prose
    property var parts: []
    textFormat: Text.StyledText
    wrapMode: Text.WordWrap
    font.family: Zorvel.sans
    font.pixelSize: Zorvel.bodySize
    color: Zorvel.ink2
    linkColor: Zorvel.honeyInk
    Accessible.role: Accessible.StaticText
    Accessible.name: parts.map(part => part.text).join("")

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
    }
    text: parts.map(part => part.url ? "<a href=\"" + escaped(part.url) + "\">" + escaped(part.text) + "</a>"
                                     : escaped(part.text)).join("")

    onLinkActivated: link => {
        for (let item = prose.parent; item; item = item.parent) {
            if (typeof item.handleLink === "function" && item.handleLink(link))
                return;
        }
        ZorvelWorkspace.open(link);
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: prose.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
