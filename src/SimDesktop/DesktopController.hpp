#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "SimDesktop/DesktopServices.hpp"

namespace simdesktop {

// The side panel's view of the simulated Mac: its applications and switches, and what the panel asks of it.
class DesktopController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList applications READ applications NOTIFY changed)
    Q_PROPERTY(bool trusted READ trusted NOTIFY changed)
    Q_PROPERTY(int battery READ battery NOTIFY changed)
    Q_PROPERTY(bool onBattery READ onBattery NOTIFY changed)
    Q_PROPERTY(QString network READ network NOTIFY changed)
    Q_PROPERTY(bool focused READ focused NOTIFY changed)
    Q_PROPERTY(bool autoHide READ autoHide NOTIFY changed)
    Q_PROPERTY(int displayCount READ displayCount NOTIFY changed)
    Q_PROPERTY(QString barText READ barText NOTIFY changed)

public:
    explicit DesktopController(DesktopServices services, QObject* parent = nullptr);

    QVariantList applications() const;
    bool trusted() const;
    int battery() const { return battery_; }
    bool onBattery() const { return onBattery_; }
    QString network() const { return QString::fromStdString(network_); }
    bool focused() const { return focused_; }
    bool autoHide() const;
    int displayCount() const;
    QString barText() const;

    Q_INVOKABLE void launch(const QString& key);
    Q_INVOKABLE void quit(const QString& key);
    Q_INVOKABLE void setTrusted(bool trusted);
    Q_INVOKABLE void setPower(int percent, bool onBattery);
    Q_INVOKABLE void joinNetwork(const QString& ssid);
    Q_INVOKABLE void setFocused(bool focused);
    Q_INVOKABLE void setAutoHide(bool on);
    Q_INVOKABLE void addDisplay();
    Q_INVOKABLE void removeDisplay();
    Q_INVOKABLE void openUrl(const QString& url);
    // The app's default hot keys, for a keyboard whose desktop keeps the Command (Super) key for itself.
    Q_INVOKABLE void pressHotKey(int keyCode, bool command, bool option, bool control, bool shift);

signals:
    void changed();

private:
    DesktopServices services_;
    int battery_ = 84;
    bool onBattery_ = true;
    std::string network_ = "Home";
    bool focused_ = false;
};

}  // namespace simdesktop
