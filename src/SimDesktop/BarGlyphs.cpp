#include "SimDesktop/BarGlyphs.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include <QFontMetricsF>
#include <QPainterPath>

#include "Runtime/Date.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "ZorvelCore/LocalCalendar.hpp"

namespace simdesktop {

namespace {

// Glyphs of the icon set (Material Design Icons) by application, and by item where one has several.
const std::map<std::pair<std::string, std::string>, char16_t>& glyphs() {
    static const std::map<std::pair<std::string, std::string>, char16_t> table = {
        {{"com.getdropbox.dropbox", ""}, 0xF1E3},         // dropbox
        {{"com.google.drivefs", ""}, 0xF2B6},             // google-drive
        {{"com.backblaze.bzbmenu", ""}, 0xF238},          // fire
        {{"com.docker.docker", ""}, 0xF1A7},              // cube-outline
        {{"io.tailscale.ipn.macsys", ""}, 0xF317},        // lan
        {{"at.obdev.littlesnitch.agent", ""}, 0xF499},    // shield-outline
        {{"org.pqrs.Karabiner-Menu", ""}, 0xF30C},        // keyboard
        {{"com.knollsoft.Rectangle", ""}, 0xF5AF},        // window-maximize
        {{"com.if.Amphetamine", ""}, 0xF402},             // pill
        {{"pl.maketheweb.cleanshotx", ""}, 0xF104},       // camera-iris
        {{"com.runningwithcrayons.Alfred", ""}, 0xF335},  // lightbulb
        {{"com.agilebits.onepassword7", ""}, 0xF306},     // key
        {{"com.bjango.istatmenus.status", "cpu"}, 0xF61A},     // chip
        {{"com.bjango.istatmenus.status", "memory"}, 0xF35B},  // memory
        {{"com.flexibits.fantastical2.mac", ""}, 0xF0ED},      // calendar
        {{"com.hegenberg.BetterTouchTool", ""}, 0xF2C7},       // hand-pointing-right
        {{"com.apple.Spotlight", ""}, 0xF349},                 // magnify
    };
    return table;
}

constexpr char16_t appleGlyph = 0xF035;     // apple
constexpr char16_t moonGlyph = 0xF594;      // weather-night
constexpr char16_t controlsGlyph = 0xF62E;  // tune
constexpr char16_t boltGlyph = 0xF241;      // flash
// Glyphs of the icon set fill a 24-unit square with two units of air around them: at 20 pt the drawn mark
// is the Mac's 16 or so.
constexpr double glyphSize = 20;

}  // namespace

SystemStatus SystemStatus::of(const sim::Mac& mac) {
    SystemStatus status;
    if (auto info = mac.powerSources->copyInfo()) {
        status.onBattery = info->providingPowerSourceType == "Battery Power";
        if (info->sources.is_array() && !info->sources.empty() && info->sources[0].is_object()) {
            const auto& battery = info->sources[0];
            if (battery.contains("Current Capacity") && battery["Current Capacity"].is_number())
                status.batteryPercent = battery["Current Capacity"].get<int>();
            if (battery.contains("Is Charging") && battery["Is Charging"].is_boolean())
                status.charging = battery["Is Charging"].get<bool>();
        }
    }
    status.wifiConnected = mac.wifi->isConnected();
    status.focusOn = mac.focus->isFocused().value_or(false);
    status.darkAppearance = mac.appearance->isDark();
    const auto calendar = zorvel::LocalCalendar::current();
    const auto now = rt::Date::fromWallTime(mac.world->loop().wallNow());
    status.day = QString::fromStdString(calendar.formatPattern(now, "EEE d"));
    status.clock = QString::fromStdString(calendar.formatPattern(now, "EEE d MMM") + "  " + calendar.format(now, "jmm"));
    return status;
}

void BarGlyphs::symbol(QPainter& painter, QRectF cell, char16_t glyph) const {
    painter.setFont(tokens_.symbols(glyphSize));
    painter.setPen(ink_);
    painter.drawText(cell, Qt::AlignCenter, QString(QChar(glyph)));
}

void BarGlyphs::text(QPainter& painter, QRectF cell, const QString& shown) const {
    // A text wider than its item (the clock at a two-digit hour) is set a little smaller rather than cut.
    double size = 13;
    while (size > 10 && QFontMetricsF(tokens_.sans(size, QFont::Medium)).horizontalAdvance(shown) > cell.width() - 2)
        size -= 0.5;
    painter.setFont(tokens_.sans(size, QFont::Medium));
    painter.setPen(ink_);
    painter.drawText(cell, Qt::AlignCenter, shown);
}

void BarGlyphs::appleMark(QPainter& painter, QPointF centre) const {
    symbol(painter, QRectF(centre.x() - glyphSize / 2, centre.y() - glyphSize / 2, glyphSize, glyphSize), appleGlyph);
}

bool BarGlyphs::item(QPainter& painter, QRectF cell, const std::string& bundle, const sim::BarItem& item,
                     const SystemStatus& status) const {
    const auto description = item.blueprint.description.value_or("");
    if (bundle == "com.apple.controlcenter") {
        if (description == "Battery") {
            battery(painter, cell, status);
        } else if (description == "Wi-Fi") {
            wifi(painter, cell, status.wifiConnected);
        } else if (description == "Control Center") {
            // With a Focus on, the Mac shows its moon.
            symbol(painter, cell, status.focusOn ? moonGlyph : controlsGlyph);
        } else if (description == "Clock") {
            text(painter, cell, status.clock);
        } else {
            return false;
        }
        return true;
    }
    if (bundle == "com.mowglii.ItsycalApp") {
        text(painter, cell, status.day);
        return true;
    }
    const auto& table = glyphs();
    auto found = table.find({bundle, item.blueprint.identifier.value_or("")});
    if (found == table.end()) found = table.find({bundle, ""});
    if (found == table.end()) return false;
    symbol(painter, cell, found->second);
    return true;
}

void BarGlyphs::initial(QPainter& painter, QRectF cell, const QString& name) const {
    QRectF mark(cell.center().x() - 8, cell.center().y() - 8, 16, 16);
    painter.setPen(QPen(ink_, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(mark.adjusted(1, 1, -1, -1), 4, 4);
    painter.setFont(tokens_.sans(10, QFont::Bold));
    painter.drawText(mark, Qt::AlignCenter, name.left(1).toUpper());
}

// The Mac's battery: an outlined body with a nub, filled as far as it is charged; red when nearly empty on
// battery, with a bolt while it charges.
void BarGlyphs::battery(QPainter& painter, QRectF cell, const SystemStatus& status) const {
    QRectF body(cell.center().x() - 13, cell.center().y() - 6, 24, 12);
    painter.save();
    painter.setPen(QPen(ink_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    QColor nub = ink_;
    nub.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(nub);
    painter.drawRoundedRect(QRectF(body.right() + 1, body.center().y() - 2, 2, 4), 1, 1);
    const double level = std::clamp(status.batteryPercent, 0, 100) / 100.0;
    const bool low = status.batteryPercent <= 20 && !status.charging;
    QRectF inside = body.adjusted(2, 2, -2, -2);
    inside.setWidth(std::max(1.0, inside.width() * level));
    painter.setBrush(low ? tokens_.color("danger") : ink_);
    painter.drawRoundedRect(inside, 1.5, 1.5);
    if (status.charging) {
        painter.setFont(tokens_.symbols(12));
        painter.setPen(ink_);
        painter.drawText(body, Qt::AlignCenter, QString(QChar(boltGlyph)));
    }
    painter.restore();
}

// Three arcs over a dot; not connected, the arcs are empty outlines of themselves.
void BarGlyphs::wifi(QPainter& painter, QRectF cell, bool connected) const {
    painter.save();
    const QPointF base(cell.center().x(), cell.center().y() + 6);
    QColor faint = ink_;
    faint.setAlphaF(0.3);
    for (int ring = 1; ring <= 3; ++ring) {
        const double radius = 4.5 * ring;
        QRectF bounds(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius);
        QPen pen(connected ? ink_ : faint, 2.2, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(bounds, 45 * 16, 90 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(connected ? ink_ : faint);
    painter.drawEllipse(base, 1.6, 1.6);
    painter.restore();
}

}  // namespace simdesktop
