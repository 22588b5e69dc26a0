#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "Sim/AppleEvents.hpp"

namespace simdesktop {

class AppWindows;

// Hears an alert's answer from its view, once.
class AlertAsker final : public QObject {
    Q_OBJECT

public:
    void onAnswer(std::function<void(bool)> answered) { answered_ = std::move(answered); }
    Q_INVOKABLE void answer(bool accepted);

private:
    std::function<void(bool)> answered_;
};

// One of the Mac's own alerts: its symbol, question, explanation and the titles of its two buttons.
struct MacAlert {
    QString windowTitle;
    QString symbol;
    QString title;
    QString message;
    QString cancelTitle = "Cancel";
    QString defaultTitle = "OK";
};

// Shows the alert in the middle of the main display, in front of the app's windows, which wait for it;
// `answered` runs once, with true for the default button.
void showMacAlert(AppWindows& windows, const MacAlert& alert, std::function<void(bool)> answered);

// The login window's question before it logs out, as the person at the desktop answers it.
sim::AppleEvents::Person logOutConfirmation(AppWindows& windows);

}  // namespace simdesktop
