#pragma once

// The benchmarks' Qt application, without notes between the tables scripts/perf prints: Qt is given the private
// runtime folder the app gives it, and the offscreen platform's note at every raise (it has no stacking order to
// change) is dropped. Every other message still goes where Qt sends it.
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "SimDesktop/RuntimeFolder.hpp"
#include "Support/QtApp.hpp"

namespace benchsupport {

inline QGuiApplication& quietQtApp() {
    static QtMessageHandler passOn = nullptr;
    static QGuiApplication& app = []() -> QGuiApplication& {
        simdesktop::provideRuntimeFolder();
        passOn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text == QLatin1String("This plugin does not support raise()")) return;
            if (passOn) passOn(type, context, text);
            else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        });
        return testsupport::qtApp();
    }();
    return app;
}

}  // namespace benchsupport
