#include "BareWindow.hpp"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "SimDesktop/FirstFrameReport.hpp"

namespace probe {

namespace {

constexpr const char* bareQml = R"(
import QtQuick
Window {
    width: 640
    height: 400
    visible: true
    Rectangle {
        anchors.fill: parent
        color: "#EEEBE6"
        Text { anchors.centerIn: parent; text: "A bare Qt Quick window"; font.pixelSize: 20 }
    }
}
)";

}  // namespace

int runBareWindow(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(bareQml);
    if (engine.rootObjects().isEmpty()) return 1;
    simdesktop::FirstFrameReport::watch(qobject_cast<QWindow*>(engine.rootObjects().front()));
    return application.exec();
}

}  // namespace probe
