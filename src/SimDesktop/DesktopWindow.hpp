#pragma once

#include <QWidget>

#include "Platform/Subscription.hpp"

namespace simdesktop {

class BarView;
class DesktopApp;
class SidePanel;

// The desktop window: the simulated Mac's displays at their real size beside the panel that drives the
// Mac. Keys typed with modifiers here are the person's keys on the Mac (its hot keys); Zorvel's own windows
// open where the Mac puts them, relative to the drawn displays.
class DesktopWindow final : public QWidget {
    Q_OBJECT

public:
    explicit DesktopWindow(DesktopApp& app, QWidget* parent = nullptr);
    ~DesktopWindow() override;

    BarView& barView() const { return *barView_; }
    SidePanel& sidePanel() const { return *sidePanel_; }
    // Brings the drawing and the panel up to date with the Mac now (the window also does this whenever the Mac
    // or Zorvel tells of a change).
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString readout() const;
    void refreshPanel();

    DesktopApp& app_;
    BarView* barView_ = nullptr;
    SidePanel* sidePanel_ = nullptr;
    platform::Subscription changes_;
};

}  // namespace simdesktop
