#include "SimDesktop/DesktopController.hpp"

#include <QTimer>

#include "Sim/BarReport.hpp"

namespace simdesktop {

namespace {
constexpr platform::DisplayId addedDisplay = 2;
}

DesktopController::DesktopController(DesktopServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    if (services_.power) services_.power->setLaptop(battery_, !onBattery_, onBattery_);
    if (services_.wifi) services_.wifi->join(network_);
    // The Mac changes by itself (the app moves items, applications come and go): the panel follows.
    auto* refresh = new QTimer(this);
    connect(refresh, &QTimer::timeout, this, &DesktopController::changed);
    refresh->start(500);
}

QVariantList DesktopController::applications() const {
    QVariantList list;
    for (const auto& app : services_.world->applications().all()) {
        if (app.spec.system || app.pid == services_.world->applications().thisProcess()) continue;
        list << QVariantMap{{"key", QString::fromStdString(app.spec.key())},
                            {"name", QString::fromStdString(app.spec.name.value_or(app.spec.key()))},
                            {"running", app.pid.has_value()}};
    }
    return list;
}

bool DesktopController::trusted() const {
    auto guard = services_.world->lock();
    return !services_.world->faults().accessibilityUntrusted;
}

bool DesktopController::autoHide() const { return services_.world->displays().menuBarAutoHide(); }
int DesktopController::displayCount() const { return static_cast<int>(services_.world->displays().specs().size()); }
QString DesktopController::barText() const { return QString::fromStdString(sim::BarReport::text(*services_.world)); }

void DesktopController::launch(const QString& key) {
    services_.world->applications().launch(key.toStdString());
    emit changed();
}

void DesktopController::quit(const QString& key) {
    services_.world->applications().quit(key.toStdString());
    emit changed();
}

void DesktopController::setTrusted(bool trusted) {
    {
        auto guard = services_.world->lock();
        services_.world->faults().accessibilityUntrusted = !trusted;
    }
    emit changed();
}

void DesktopController::setPower(int percent, bool onBattery) {
    battery_ = percent;
    onBattery_ = onBattery;
    if (services_.power) services_.power->setLaptop(percent, !onBattery, onBattery);
    emit changed();
}

void DesktopController::joinNetwork(const QString& ssid) {
    network_ = ssid.toStdString();
    if (services_.wifi) {
        if (network_.empty()) {
            services_.wifi->disconnect();
        } else {
            services_.wifi->join(network_);
        }
    }
    emit changed();
}

void DesktopController::setFocused(bool focused) {
    focused_ = focused;
    if (services_.focus) services_.focus->setFocused(focused);
    emit changed();
}

void DesktopController::setAutoHide(bool on) {
    services_.world->displays().setMenuBarAutoHide(on);
    emit changed();
}

void DesktopController::addDisplay() {
    if (services_.world->displays().display(addedDisplay)) return;
    sim::DisplaySpec display;
    display.id = addedDisplay;
    display.name = "Studio Display";
    auto primary = services_.world->displays().specs().front();
    display.frame = platform::Rect::make(primary.frame.maxX(), 0, 1280, 720);
    services_.world->displays().add(display);
    emit changed();
}

void DesktopController::removeDisplay() {
    if (services_.world->displays().display(addedDisplay)) services_.world->displays().remove(addedDisplay);
    emit changed();
}

void DesktopController::openUrl(const QString& url) {
    if (services_.openUrl && !url.trimmed().isEmpty()) services_.openUrl(url.trimmed().toStdString());
}

void DesktopController::pressHotKey(int keyCode, bool command, bool option, bool control, bool shift) {
    namespace flags = platform::eventFlags;
    platform::EventFlags pressed = (command ? flags::command : 0) | (option ? flags::alternate : 0) |
                                   (control ? flags::control : 0) | (shift ? flags::shift : 0);
    auto key = static_cast<platform::KeyCode>(keyCode);
    if (services_.hotKeys) services_.hotKeys->press(key, platform::hotKeyModifiersFor(pressed));
    services_.world->person().pressKey(key, pressed);
}

}  // namespace simdesktop
