#include "SimDesktop/MacAlerts.hpp"

#include <cmath>
#include <utility>

#include <QQuickItem>
#include <QQuickView>

#include "SimDesktop/AppWindows.hpp"

namespace simdesktop {

void AlertAsker::answer(bool accepted) {
    if (auto answered = std::exchange(answered_, {})) answered(accepted);
}

void showMacAlert(AppWindows& windows, const MacAlert& alert, std::function<void(bool)> answered) {
    auto* asker = new AlertAsker;
    auto* view = windows.views()
                     .makeFrom(QUrl("qrc:/simdesktop/qml/SimMac/MacAlert.qml"),
                               {{"symbol", alert.symbol},
                                {"title", alert.title},
                                {"message", alert.message},
                                {"cancelTitle", alert.cancelTitle},
                                {"defaultTitle", alert.defaultTitle},
                                {"asker", QVariant::fromValue<QObject*>(asker)}})
                     .release();
    asker->setParent(view);
    asker->onAnswer([view, answered = std::move(answered)](bool accepted) {
        view->close();
        view->deleteLater();
        answered(accepted);
    });
    view->setTitle(alert.windowTitle);
    view->setFlags(Qt::Dialog | Qt::FramelessWindowHint);
    view->setModality(Qt::ApplicationModal);
    if (auto* root = view->rootObject())
        view->resize(int(std::ceil(root->implicitWidth())), int(std::ceil(root->implicitHeight())));
    windows.present(*view);
    view->show();
    view->raise();
    view->requestActivate();
}

sim::AppleEvents::Person logOutConfirmation(AppWindows& windows) {
    return [&windows](std::function<void(bool)> answered) {
        showMacAlert(windows,
                     {.windowTitle = "Log Out",
                      .symbol = "power",
                      .title = "Are you sure you want to quit all applications and log out now?",
                      .message = "The simulated Mac logs in again at once and starts Zorvel anew.",
                      .cancelTitle = "Cancel",
                      .defaultTitle = "Log Out"},
                     std::move(answered));
    };
}

}  // namespace simdesktop
