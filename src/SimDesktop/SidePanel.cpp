#include "SimDesktop/SidePanel.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "Sim/Focus.hpp"
#include "Sim/LocationAuthorization.hpp"
#include "Sim/NotificationCenter.hpp"
#include "Sim/ThisApplication.hpp"
#include "SimDesktop/ChoiceBox.hpp"
#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

namespace {

constexpr int keyRole = Qt::UserRole;
const char* const networks[] = {"Home", "Office", "Caf\u00e9 Nord"};

// A log line breaks after the punctuation of links and paths, which have no spaces to break at: a long one
// wraps instead of widening the panel.
QString breakable(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        out += c;
        if (QStringView(u":/?&=._").contains(c)) out += QChar(0x200B);
    }
    return out;
}

// The pane of System Settings that grants Accessibility, as the Mac names it.
QString accessibilityPane(const platform::OperatingSystemVersion& os) {
    return os.majorVersion >= 27 ? "Device Control and Data Access" : "Accessibility";
}

sim::DisplaySpec studioDisplay(double primaryHeight) {
    sim::DisplaySpec display;
    display.id = SidePanel::secondDisplay;
    display.name = "Studio Display";
    // Right of the laptop, tops aligned.
    display.frame = platform::Rect::make(1512, primaryHeight - 1080, 1920, 1080);
    display.menuBarThickness = 24;
    return display;
}

}  // namespace

SidePanel::SidePanel(std::shared_ptr<sim::Mac> mac, const DesignTokens& tokens,
                     std::function<void(std::string)> openUrl, QWidget* parent)
    : QWidget(parent), mac_(std::move(mac)), tokens_(tokens), openUrl_(std::move(openUrl)) {
    setObjectName("sidePanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* title = new QLabel("Simulated Mac", this);
    title->setFont(tokens_.sans(17, QFont::DemiBold));
    column->addWidget(title);
    auto* hint = new QLabel("Click items in the bar. Ctrl stands for \u2318: Ctrl-drag moves an item, and "
                            "Ctrl-Alt-S presses \u2325\u2318S.",
                            this);
    hint->setObjectName("secondary");
    hint->setWordWrap(true);
    column->addWidget(hint);
    // What Zorvel is doing and what the Mac did lately come first, where they show at any height.
    readout_ = new QLabel(this);
    readout_->setObjectName("readout");
    readout_->setFont(tokens_.mono(11));
    readout_->setWordWrap(true);
    column->addWidget(readout_);
    logLabel_ = new QLabel(this);
    logLabel_->setObjectName("log");
    logLabel_->setFont(tokens_.mono(11));
    logLabel_->setWordWrap(true);
    logLabel_->hide();
    column->addWidget(logLabel_);
    buildApplications(column);
    buildSystem(column);
    buildNetworkAndFocus(column);
    buildPermissions(column);
    buildDisplays(column);
    buildAddress(column);
    column->addStretch(1);
    // Scrolling the panel must not change a choice or the battery on its way past them.
    for (auto* control : findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QSlider*>(control)) continue;
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
    }
    // The Mac's links and Finder windows have no picture of their own: the log tells of them.
    QPointer<SidePanel> panel = this;
    later_ = [panel](QString line) {
        QMetaObject::invokeMethod(qApp, [panel, line] { if (panel) panel->note(line); }, Qt::QueuedConnection);
    };
    auto later = later_;
    mac_->openedUrls->watch([later](const std::string& url) { later("Opened " + QString::fromStdString(url)); });
    mac_->fileViewer->watch([later](const sim::FileViewer::Selection& paths) {
        QStringList names;
        for (const auto& path : paths) names << QString::fromStdString(path.string());
        later("Finder showed " + names.join(", "));
    });
    refresh();
}

SidePanel::~SidePanel() {
    mac_->openedUrls->watch({});
    mac_->fileViewer->watch({});
    if (pasteboard_) pasteboard_->watch({});
    if (mail_) mail_->watch({});
}

void SidePanel::tellOf(sim::Pasteboard& pasteboard, sim::MailComposer& mail) {
    pasteboard_ = &pasteboard;
    mail_ = &mail;
    pasteboard.watch([later = later_](const std::string& text) {
        const auto lines = QString::fromStdString(text).split('\n');
        later("Pasteboard: " + lines.first() + (lines.size() > 1 ? QString(" (%1 lines)").arg(lines.size()) : ""));
    });
    mail.watch([later = later_](const platform::MailDraft& draft) {
        QStringList to, files;
        for (const auto& address : draft.recipients) to << QString::fromStdString(address);
        for (const auto& file : draft.attachments) files << QString::fromStdString(file.filename().string());
        later("Mail to " + to.join(", ") + ": " + QString::fromStdString(draft.subject) +
              (files.isEmpty() ? "" : ", with " + files.join(", ")));
    });
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    // Ignored, the wheel goes on to the scroll area around the panel.
    event->ignore();
    return true;
}

void SidePanel::note(const QString& line) {
    constexpr int kept = 4;
    log_ << line;
    while (log_.size() > kept) log_.removeFirst();
    logLabel_->setText(breakable(log_.join("\n")));
    logLabel_->show();
}

QVBoxLayout* SidePanel::card(QVBoxLayout* column, const QString& kicker) {
    auto* frame = new QFrame(this);
    frame->setObjectName("card");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    auto* label = new QLabel(kicker.toUpper(), frame);
    label->setObjectName("kicker");
    layout->addWidget(label);
    column->addWidget(frame);
    return layout;
}

void SidePanel::buildApplications(QVBoxLayout* column) {
    auto* layout = card(column, "Applications");
    applications_ = new QListWidget(this);
    applications_->setObjectName("applications");
    applications_->setMinimumHeight(220);
    applications_->setSortingEnabled(true);
    for (const auto& app : mac_->world->applications().all()) {
        if (app.blueprint.system || app.pid == mac_->world->applications().thisProcess()) continue;
        auto* row = new QListWidgetItem(QString::fromStdString(app.blueprint.displayName()), applications_);
        row->setData(keyRole, QString::fromStdString(app.blueprint.key()));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    }
    connect(applications_, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
        auto key = row->data(keyRole).toString().toStdString();
        bool running = mac_->world->applications().pidOf(key).has_value();
        bool wanted = row->checkState() == Qt::Checked;
        if (wanted && !running) mac_->world->applications().launch(key);
        if (!wanted && running) mac_->world->applications().quit(key);
    });
    connect(applications_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* row) {
        auto key = row->data(keyRole).toString().toStdString();
        if (mac_->world->applications().pidOf(key)) mac_->world->applications().activate(key);
    });
    layout->addWidget(applications_);
}

void SidePanel::buildSystem(QVBoxLayout* column) {
    auto* layout = card(column, "Access and power");
    auto* pane = new QLabel(accessibilityPane(mac_->world->processInfo()->operatingSystemVersion()), this);
    pane->setObjectName("secondary");
    layout->addWidget(pane);
    trusted_ = new QCheckBox("Zorvel is allowed", this);
    trusted_->setObjectName("trusted");
    connect(trusted_, &QCheckBox::toggled, this, [this](bool on) {
        auto guard = mac_->world->lock();
        mac_->world->faults().accessibilityUntrusted = !on;
    });
    layout->addWidget(trusted_);

    auto* row = new QHBoxLayout();
    batteryLabel_ = new QLabel(this);
    batteryLabel_->setObjectName("secondary");
    battery_ = new QSlider(Qt::Horizontal, this);
    battery_->setObjectName("battery");
    battery_->setRange(0, 100);
    battery_->setValue(100);
    row->addWidget(new QLabel("Battery", this));
    row->addWidget(battery_, 1);
    row->addWidget(batteryLabel_);
    layout->addLayout(row);
    onBattery_ = new QCheckBox("On battery (adapter unplugged)", this);
    onBattery_->setObjectName("onBattery");
    charging_ = new QCheckBox("Charging", this);
    charging_->setObjectName("charging");
    layout->addWidget(onBattery_);
    layout->addWidget(charging_);
    connect(battery_, &QSlider::valueChanged, this, [this] { applyPower(); });
    connect(onBattery_, &QCheckBox::toggled, this, [this] { applyPower(); });
    connect(charging_, &QCheckBox::toggled, this, [this] { applyPower(); });
}

void SidePanel::applyPower() {
    batteryLabel_->setText(QString::number(battery_->value()) + " %");
    mac_->powerSources->setLaptop(battery_->value(), charging_->isChecked(), onBattery_->isChecked());
    emit macChanged();
}

void SidePanel::buildNetworkAndFocus(QVBoxLayout* column) {
    auto* layout = card(column, "Wi-Fi and Focus");
    auto* wifi = new ChoiceBox(this);
    wifi->setObjectName("wifi");
    wifi->addItem("Not connected");
    for (const char* network : networks) wifi->addItem(QString::fromUtf8(network));
    connect(wifi, &QComboBox::currentIndexChanged, this, [this, wifi](int index) {
        if (index <= 0)
            mac_->wifi->disconnect();
        else
            mac_->wifi->join(wifi->itemText(index).toStdString());
        note(index <= 0 ? "Wi-Fi: not connected" : "Wi-Fi: joined " + wifi->itemText(index));
        emit macChanged();
    });
    layout->addWidget(wifi);
    auto* focus = new QCheckBox("A Focus is on", this);
    focus->setObjectName("focus");
    connect(focus, &QCheckBox::toggled, this, [this](bool on) {
        mac_->focus->setFocused(on);
        note(on ? "Focus: on" : "Focus: off");
        emit macChanged();
    });
    layout->addWidget(focus);
}

// What the person set in System Settings for Zorvel; each change ends with the person coming back to Zorvel,
// which is when it looks again.
void SidePanel::buildPermissions(QVBoxLayout* column) {
    auto* layout = card(column, "Permissions");
    auto comeBack = [this] {
        mac_->application->resignActive();
        mac_->application->activate();
    };
    auto choice = [this, layout](const char* objectName, const char* label, std::vector<const char*> entries,
                                 std::function<void(int)> chosen) {
        auto* title = new QLabel(label, this);
        title->setObjectName("secondary");
        layout->addWidget(title);
        auto* box = new ChoiceBox(this);
        box->setObjectName(objectName);
        for (const char* entry : entries) box->addItem(entry);
        connect(box, &QComboBox::currentIndexChanged, this, std::move(chosen));
        layout->addWidget(box);
        return box;
    };
    using Location = platform::LocationAuthorizationStatus;
    using Focus = platform::FocusAuthorizationStatus;
    location_ = choice("location", "Location", {"Not asked yet", "Restricted", "Denied", "Allowed"}, [this, comeBack](int index) {
        mac_->location->changeInSystemSettings(static_cast<Location>(index));
        comeBack();
    });
    focusStatus_ = choice("focusStatus", "Focus status", {"Not asked yet", "Restricted", "Denied", "Allowed"},
           [this, comeBack](int index) {
               mac_->focus->setAuthorizationStatus(static_cast<Focus>(index));
               comeBack();
           });
    notifications_ = choice("notifications", "Notifications",
           {"Not asked yet", "Denied", "Allowed, banners", "Allowed, style None"}, [this, comeBack](int index) {
               auto settings = mac_->notificationCenter->settings();
               using Status = platform::NotificationAuthorizationStatus;
               settings.authorizationStatus = index == 0 ? Status::notDetermined
                                              : index == 1 ? Status::denied
                                                           : Status::authorized;
               settings.alertStyle = index == 3 ? platform::NotificationAlertStyle::none
                                                : platform::NotificationAlertStyle::banner;
               mac_->notificationCenter->setSettings(settings);
               comeBack();
           });
    auto follow = [this] { refreshPermissions(); };
    permissionChanges_.push_back(mac_->location->onChanged(follow));
    permissionChanges_.push_back(mac_->focus->onAuthorizationChanged(follow));
    permissionChanges_.push_back(mac_->notificationCenter->onSettingsChanged(follow));
}

void SidePanel::refreshPermissions() {
    using Status = platform::NotificationAuthorizationStatus;
    const auto notifications = mac_->notificationCenter->settings();
    const int notificationChoice = notifications.authorizationStatus == Status::notDetermined ? 0
                                   : notifications.authorizationStatus == Status::denied      ? 1
                                   : notifications.alertStyle == platform::NotificationAlertStyle::none ? 3
                                                                                                        : 2;
    const std::pair<QComboBox*, int> choices[] = {
        {location_, static_cast<int>(mac_->location->authorizationStatus())},
        {focusStatus_, static_cast<int>(mac_->focus->authorizationStatus())},
        {notifications_, notificationChoice}};
    for (const auto& [box, index] : choices) {
        QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
}

void SidePanel::buildDisplays(QVBoxLayout* column) {
    auto* layout = card(column, "Displays and appearance");
    displaysLabel_ = new QLabel(this);
    displaysLabel_->setObjectName("secondary");
    layout->addWidget(displaysLabel_);
    auto* row = new QHBoxLayout();
    auto* add = addDisplay_ = new QPushButton("Add display", this);
    add->setObjectName("addDisplay");
    auto* remove = removeDisplay_ = new QPushButton("Remove display", this);
    remove->setObjectName("removeDisplay");
    connect(add, &QPushButton::clicked, this, [this] {
        auto& displays = mac_->world->displays();
        if (!displays.display(secondDisplay)) displays.add(studioDisplay(displays.primaryDisplayHeight()));
        refresh();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        auto& displays = mac_->world->displays();
        if (displays.display(secondDisplay)) displays.remove(secondDisplay);
        refresh();
    });
    row->addWidget(add);
    row->addWidget(remove);
    layout->addLayout(row);
    autoHide_ = new QCheckBox("Hide the menu bar automatically", this);
    autoHide_->setObjectName("autoHide");
    connect(autoHide_, &QCheckBox::toggled, this, [this](bool on) { mac_->world->displays().setMenuBarAutoHide(on); });
    layout->addWidget(autoHide_);
    darkAppearance_ = new QCheckBox("Dark appearance", this);
    darkAppearance_->setObjectName("darkAppearance");
    connect(darkAppearance_, &QCheckBox::toggled, this, [this](bool on) {
        mac_->appearance->setDark(on);
        emit macChanged();
    });
    layout->addWidget(darkAppearance_);
    lightPicture_ = new QCheckBox("Light desktop picture", this);
    lightPicture_->setObjectName("lightPicture");
    connect(lightPicture_, &QCheckBox::toggled, this, [this](bool on) {
        auto& displays = mac_->world->displays();
        for (const auto& display : displays.blueprints())
            displays.setDesktopPicture(display.id, on ? sim::DesktopPicture::light : sim::DesktopPicture::dark);
    });
    layout->addWidget(lightPicture_);
}

void SidePanel::buildAddress(QVBoxLayout* column) {
    auto* layout = card(column, "Open a URL");
    auto* row = new QHBoxLayout();
    address_ = new QLineEdit("zorvel://settings/arrange", this);
    address_->setObjectName("address");
    auto* open = new QPushButton("Open", this);
    open->setObjectName("accent");
    auto send = [this] {
        if (openUrl_ && !address_->text().trimmed().isEmpty()) openUrl_(address_->text().trimmed().toStdString());
    };
    connect(open, &QPushButton::clicked, this, send);
    connect(address_, &QLineEdit::returnPressed, this, send);
    row->addWidget(address_, 1);
    row->addWidget(open);
    layout->addLayout(row);
}

void SidePanel::refresh() {
    auto& world = *mac_->world;
    QSignalBlocker blockList(applications_);
    for (int i = 0; i < applications_->count(); ++i) {
        auto* row = applications_->item(i);
        auto key = row->data(keyRole).toString().toStdString();
        row->setCheckState(world.applications().pidOf(key) ? Qt::Checked : Qt::Unchecked);
        bool front = world.applications().pidOf(key) && world.applications().pidOf(key) == world.applications().frontmost();
        auto font = row->font();
        font.setBold(front);
        row->setFont(font);
    }
    refreshPermissions();
    QSignalBlocker blockTrust(trusted_);
    trusted_->setChecked(!world.faults().accessibilityUntrusted);
    QSignalBlocker blockAutoHide(autoHide_);
    autoHide_->setChecked(world.displays().menuBarAutoHide());
    QSignalBlocker blockDark(darkAppearance_);
    darkAppearance_->setChecked(mac_->appearance->isDark());
    QSignalBlocker blockPicture(lightPicture_);
    auto main = world.displays().mainDisplay();
    lightPicture_->setChecked(main && main->desktopPicture == sim::DesktopPicture::light);
    batteryLabel_->setText(QString::number(battery_->value()) + " %");
    const bool second = world.displays().display(secondDisplay).has_value();
    addDisplay_->setEnabled(!second);
    removeDisplay_->setEnabled(second);
    auto count = world.displays().blueprints().size();
    displaysLabel_->setText(count == 1 ? "One display: the built-in laptop display."
                                       : QString::number(count) + " displays, the Studio Display on the right.");
}

void SidePanel::setReadout(const QString& text) { readout_->setText(text); }

}  // namespace simdesktop
