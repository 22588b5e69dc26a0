#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "Platform/Subscription.hpp"
#include "Sim/Mac.hpp"
#include "Sim/MailComposer.hpp"
#include "Sim/Pasteboard.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QListWidget;
class QSlider;
class QVBoxLayout;

namespace simdesktop {

class DesignTokens;

// The controls that drive the simulated Mac: applications launched and quit (double-click brings one to the
// front), Accessibility trust, battery and power source, the Wi-Fi network, Focus, a second display, the menu
// bar hiding automatically, the Mac's Dark appearance, and an address field that hands a URL to the running copy of Zorvel.
class SidePanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr platform::DisplayId secondDisplay = 2;

    SidePanel(std::shared_ptr<sim::Mac> mac, const DesignTokens& tokens, std::function<void(std::string)> openUrl,
              QWidget* parent = nullptr);
    ~SidePanel() override;

    // Brings the controls in line with the Mac (an application that quit by itself, a display removed).
    void refresh();
    // A line about what Zorvel is doing, under the controls.
    void setReadout(const QString& text);
    // The last things the Mac did that the drawing does not show (a link opened, a file shown in the Finder,
    // a text copied, a mail started, the Wi-Fi or the Focus changed), newest last.
    QStringList log() const { return log_; }
    // Tells of the texts copied to this pasteboard and the mails started with this Mail; both outlive the panel.
    void tellOf(sim::Pasteboard& pasteboard, sim::MailComposer& mail);

signals:
    // The battery, the Wi-Fi or the Focus changed: what the bar's system items show.
    void macChanged();

private:
    QVBoxLayout* card(QVBoxLayout* column, const QString& kicker);
    void buildApplications(QVBoxLayout* column);
    void buildSystem(QVBoxLayout* column);
    void buildNetworkAndFocus(QVBoxLayout* column);
    void buildPermissions(QVBoxLayout* column);
    void buildDisplays(QVBoxLayout* column);
    void buildAddress(QVBoxLayout* column);
    void applyPower();
    // The permission choices show what the Mac has granted now, asked or changed in System Settings.
    void refreshPermissions();
    void note(const QString& line);
    // The wheel over a choice or the battery slider scrolls the panel unless that control has the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::shared_ptr<sim::Mac> mac_;
    const DesignTokens& tokens_;
    std::function<void(std::string)> openUrl_;
    QListWidget* applications_ = nullptr;
    QCheckBox* trusted_ = nullptr;
    QSlider* battery_ = nullptr;
    QLabel* batteryLabel_ = nullptr;
    QCheckBox* onBattery_ = nullptr;
    QCheckBox* charging_ = nullptr;
    QCheckBox* autoHide_ = nullptr;
    QCheckBox* darkAppearance_ = nullptr;
    QCheckBox* lightPicture_ = nullptr;
    QComboBox* location_ = nullptr;
    QComboBox* focusStatus_ = nullptr;
    QComboBox* notifications_ = nullptr;
    std::vector<platform::Subscription> permissionChanges_;
    QLabel* displaysLabel_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLabel* readout_ = nullptr;
    QPushButton* addDisplay_ = nullptr;
    QPushButton* removeDisplay_ = nullptr;
    QLabel* logLabel_ = nullptr;
    QStringList log_;
    // Notes a line from any thread, on the main thread.
    std::function<void(QString)> later_;
    sim::Pasteboard* pasteboard_ = nullptr;
    sim::MailComposer* mail_ = nullptr;
};

}  // namespace simdesktop
