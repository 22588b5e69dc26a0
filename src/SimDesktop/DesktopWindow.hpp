#pragma once

#include <functional>
#include <optional>

#include <QRect>
#include <QWidget>
#include <QWindow>

#include "Platform/Geometry.hpp"
#include "Platform/Subscription.hpp"
#include "SimDesktop/MacFilePanel.hpp"

class QScrollArea;

namespace simdesktop {

class BarView;
class DesktopApp;
class SidePanel;

// The desktop window: the simulated Mac's displays beside the panel that drives the Mac, every display whole,
// at its real size when the window has room and else scaled down. Keys typed with modifiers here are the
// person's keys on the Mac (its hot keys); Zorvel's own windows open where the Mac puts them, relative to the
// drawn displays, and stay on their display when the drawing changes.
class DesktopWindow final : public QWidget {
    Q_OBJECT

public:
    explicit DesktopWindow(DesktopApp& app, QWidget* parent = nullptr);
    ~DesktopWindow() override;

    BarView& barView() const { return *barView_; }
    // Made on first use, so the window's first frame does not wait for the panel's many widgets.
    SidePanel& sidePanel();
    // Brings the drawing and the panel up to date with the Mac now, making the panel if it is not there yet (the
    // window also does this whenever the Mac or Zorvel tells of a change, to a panel that is there).
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The desktop window is the simulated Mac: closing it ends the program, whatever of Zorvel's is open.
    void closeEvent(QCloseEvent* event) override;
    // The displays' room changed: they are drawn to fit it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString readout() const;
    MacFilePanel::Setup filePanelSetup() const;
    // The visible frame of the drawn display under a window's middle, on this computer's screen.
    std::optional<QRect> drawnVisibleFrame(const QRect& window) const;
    void refreshPanel();
    // Puts each window of the app where it stood on the Mac before the drawing moved, on the main display
    // when the display it stood on is gone.
    void keepWindowsOnTheirDisplays(const std::function<platform::Point(QPoint)>& before);
    void keepInside(QWindow& window) const;

    DesktopApp& app_;
    BarView* barView_ = nullptr;
    QWidget* displays_ = nullptr;
    QScrollArea* panelArea_ = nullptr;
    SidePanel* sidePanel_ = nullptr;
    platform::Subscription changes_;
};

}  // namespace simdesktop
