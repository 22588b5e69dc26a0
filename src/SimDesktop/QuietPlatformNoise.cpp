#include "SimDesktop/QuietPlatformNoise.hpp"

#include <QString>
#include <QtGlobal>

namespace simdesktop {

namespace {

QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previous) previous(type, context, message);
}

}  // namespace

void quietPlatformNoise() {
    if (!previous) previous = qInstallMessageHandler(handle);
}

}  // namespace simdesktop
