#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QRegion>
#include <QWidget>

#include "Platform/Geometry.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Sim/BorderlessWindows.hpp"
#include "Sim/NotificationCenter.hpp"
#include "Sim/World.hpp"
#include "SimDesktop/BarGlyphs.hpp"
#include "SimDesktop/ItemMenuWindow.hpp"
#include "SimDesktop/MacWindowFrames.hpp"
#include "SimDesktop/NotificationBanners.hpp"

namespace simdesktop {

class DesignTokens;

// The simulated displays arranged as the Mac arranges them, at their real size or scaled down to fit: the desktop, the menu bar
// with the frontmost application's menus on the left and the status area on the right (every application's
// item glyph, Zorvel's icon and separators, the clock at the Mac's time), the notch above everything drawn,
// the bar away while it hides automatically, and the banners of the app's notifications; the menu of another
// application's item, while it is open, stands above it in a window of its own. From OS 27 on every display's bar is drawn as the menu-bar agent
// draws it, with its overflow chevron. The mouse here is the simulated person's mouse.
class BarView final : public QWidget {
    Q_OBJECT

public:
    // `overlays` are this app's borderless windows, drawn over the bars and their items.
    BarView(std::shared_ptr<sim::World> world, std::shared_ptr<sim::BorderlessWindows> overlays,
            const DesignTokens& tokens, QWidget* parent = nullptr);

    // Global display space and this widget's coordinates.
    QPointF toWidget(platform::Point global) const;
    platform::Point toGlobal(QPointF local) const;
    // Draws every display in this room, at their real size when it has room for them and else scaled down as
    // far as it takes, never up.
    void fitInto(QSize room);
    double scale() const { return scale_; }
    // Told whenever the Mac's points are drawn elsewhere on this computer's screen (a display came or went, or
    // the drawing was scaled), with where each point of the screen stood on the Mac before.
    using Remapped = std::function<void(const std::function<platform::Point(QPoint)>& before)>;
    void setOnRemapped(Remapped remapped) { remapped_ = std::move(remapped); }

    // Repaints when the Mac has changed since it was last drawn; the view also does this whenever the Mac
    // tells of a change. Only the bars and what stands over them are drawn again while the displays stay as
    // they are: a desktop picture stretched over a whole display costs more than all the rest.
    void refreshIfChanged();
    // Draws the bars and what stands over them again, as after a change the Mac does not count as its own
    // (the battery, Wi-Fi and Focus shown in the bar).
    void redrawBars();
    // Where the bar reads the appearance and its system items the battery, Wi-Fi and Focus; without, a light
    // bar with a full battery on Wi-Fi.
    void setSystemStatus(std::function<SystemStatus()> status) { status_ = std::move(status); }
    // Draws the banners this notification centre puts up.
    void showBanners(sim::NotificationCenter& centre);
    const NotificationBanners* banners() const { return banners_.get(); }
    // The shadows the app's windows cast on the drawn desktop; `windowsMoved` redraws where they fall (and
    // keeps an open item menu above the windows).
    void setWindowShadows(std::function<std::vector<MacWindowFrames::Shadow>()> shadows) {
        shadows_ = std::move(shadows);
    }
    void windowsMoved();
    // The window of another application's open menu; hidden while none is open.
    ItemMenuWindow& itemMenu() const { return *itemMenu_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The person's pointer leaves the bar too: it rests at the bottom of the Mac's displays.
    void leaveEvent(QEvent* event) override;

private:
    platform::Rect bounds() const;  // of every display, global
    // Where the origin of global display space is in the drawing, before it is scaled.
    QPointF origin() const;
    // Takes the size the displays need at the scale the room allows.
    void applyFit();
    // A region of the drawing, before it is scaled, in this widget's coordinates.
    QRegion scaled(const QRegion& drawing) const;
    void sendMouse(platform::EventType type, QMouseEvent* event);
    // `offset` is where the origin of global display space is in this widget.
    void drawDisplay(QPainter& painter, QPointF offset, const sim::DisplaySpec& display, bool main) const;
    void drawMenus(QPainter& painter, QPointF offset, const sim::DisplaySpec& display) const;
    // The camera housing is hardware: nothing drawn on the display covers it.
    void drawNotch(QPainter& painter, QPointF offset, const sim::DisplaySpec& display) const;
    void drawBanners(QPainter& painter, QPointF offset) const;
    void drawWindowShadows(QPainter& painter) const;
    // Where the windows' shadows fall, in this widget's coordinates.
    QRegion shadowRegion() const;
    // The main display in this widget's coordinates, and its bar's thickness.
    std::optional<std::pair<QRectF, double>> mainDisplayArea(QPointF offset) const;
    void drawItems(QPainter& painter, QPointF offset) const;
    void drawItem(QPainter& painter, QPointF offset, const sim::PlacedItem& placed, const sim::BarItem& item) const;
    // Opens, moves or closes the open item menu's window as the Mac has it.
    void placeItemMenu();
    // What can change while the displays stay: their bars and the overlays (widget coordinates).
    QRegion liveRegion() const;
    void drawOverlays(QPainter& painter, QPointF offset) const;
    // The item held in a Command-drag, drawn under the pointer rather than in its place.
    void drawHeldItem(QPainter& painter, QPointF offset) const;
    BarGlyphs glyphs() const;
    bool dark() const;
    QColor ink() const;
    // Where the open item menu hangs from: its item as the bar draws it where it was clicked.
    std::optional<platform::Rect> openMenuAnchor() const;

    std::shared_ptr<sim::World> world_;
    std::shared_ptr<sim::BorderlessWindows> overlays_;
    const DesignTokens& tokens_;
    std::optional<std::uint64_t> drawnGeneration_;
    std::vector<sim::DisplaySpec> drawnDisplays_;
    platform::Rect drawnBounds_;
    QRegion drawnLive_;
    platform::Subscription changes_;
    std::function<SystemStatus()> status_;
    // What the system's items show, read once for each painting.
    SystemStatus painting_;
    // The item whose menu is open, read once for each painting: it is drawn lit.
    std::optional<platform::Rect> paintingOpenMenu_;
    ItemMenuWindow* itemMenu_ = nullptr;
    std::shared_ptr<NotificationBanners> banners_;
    std::function<std::vector<MacWindowFrames::Shadow>()> shadows_;
    QRegion drawnShadows_;
    // Draws the bars again as the Mac's clock reaches each minute.
    rt::TaskSlot clock_;
    double scale_ = 1;
    QSize room_;
    Remapped remapped_;
};

}  // namespace simdesktop
