#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>
#include <QString>

#include <QPointer>
#include <QWindow>

#include "Sim/ThisApplication.hpp"
#include "Platform/Geometry.hpp"
#include "SimDesktop/MacWindowFrames.hpp"
#include "Zorvel/MoveToApplicationsController.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "Zorvel/QmlReportWindow.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellModel.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "Zorvel/StatusMenuWindow.hpp"
#include "Zorvel/UpdateWindow.hpp"
#include "Zorvel/FloatingPanelWindow.hpp"
#include "ZorvelUI/Search/NotchNotice.hpp"
#include "ZorvelUI/Search/SecondaryBar.hpp"
#include "ZorvelUI/UpdateSession.hpp"

class QQuickView;

namespace simdesktop {

class DesignTokens;

// Zorvel's own windows (the shell's views) as real Qt windows, placed where the simulated Mac puts them: the
// status menu under the icon, the others in the middle of the main display. Every window shown is listed
// among the application's windows and framed as the Mac frames it. GUI thread only.
class AppWindows {
public:
    // Where a point of the simulated Mac (global display space) is on this computer's screen.
    using Placement = std::function<QPoint(platform::Point)>;

    AppWindows(std::shared_ptr<const DesignTokens> tokens, std::shared_ptr<sim::ThisApplication> application);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    const DesignTokens& tokens() const { return *tokens_; }
    // The one QML engine of these windows.
    zorvel::QmlViews& views() { return views_; }
    void setPlacement(Placement placement) { placement_ = std::move(placement); }
    // The Mac's frames of these windows: their title bars, corners and shadows.
    MacWindowFrames& frames() { return frames_; }
    // The desktop window, which Zorvel's windows stay above (their transient parent); null until it is shown.
    void setDesktopWindow(std::function<QWindow*()> desktop) { desktop_ = std::move(desktop); }
    // Where the windows other than the menu open: the middle of the main display.
    void setWindowCentre(std::function<platform::Point()> centre);
    // Moves a window that was just placed as far as it takes to stand inside its drawn display.
    void setKeepInside(std::function<void(QWindow&)> keepInside) { keepInside_ = std::move(keepInside); }

    // The menu's choices, highlights and its closing go to these.
    void setMenuActions(zorvel::StatusMenuWindow::Perform perform, zorvel::StatusMenuWindow::Highlight highlight,
                        zorvel::StatusMenuWindow::Closed closed);
    // Opens the menu with its top left at `topLeft`, moved left as far as it takes to keep it on `display`
    // (global display space); an open one closes first.
    void popUpStatusMenu(zorvel::StatusMenu menu, platform::Point topLeft, platform::Rect display);
    // The menu, open or not; null before the first opening.
    zorvel::StatusMenuWindow* statusMenu() const { return statusMenu_.get(); }

    std::shared_ptr<zorvel::SettingsWindowController> makeSettingsWindow(zorvel::SettingsWindowParts parts);
    std::shared_ptr<zorvel::SearchPanelController> makeSearchPanel(std::weak_ptr<zorvel::AppModel> model);
    // The secondary bar's window, showing the pictures of the model's items; `primaryHeight` turns the Mac's
    // screen space into its display space.
    std::unique_ptr<zorvel::SecondaryBarPanel> makeSecondaryBarPanel(std::weak_ptr<zorvel::AppModel> model,
                                                                      std::function<double()> primaryHeight);
    // The window of the notice that an item stands behind the notch, titled "Notice"; placed as the secondary bar.
    std::unique_ptr<zorvel::NoticePanel> makeNoticePanel(std::function<double()> primaryHeight);
    std::shared_ptr<zorvel::OnboardingController> makeOnboarding(std::weak_ptr<zorvel::AppModel> model,
                                                                 rt::MainLoop& loop,
                                                                 std::shared_ptr<platform::Accessibility> accessibility);
    std::shared_ptr<zorvel::MovePromptWindow> makeMovePrompt(zorvel::MoveView view);
    // The problem-report window; it opens in the middle of the main display.
    std::shared_ptr<zorvel::ReportWindow> makeReportWindow(zorvel::ReportWindowOptions options);
    // The update window over the driver's session; the checking card names `vendorHost`.
    std::shared_ptr<zorvel::UpdateWindow> makeUpdateWindow(zorvel::UpdateSession& session, std::string vendorHost);

    // A window of the app that shows now, by title; null when none does.
    QWindow* visibleWindow(const QString& title) const;
    // Every window of the app that shows now.
    std::vector<QWindow*> shownWindows() const;
    // Lists a window that is about to show and centres it on the main display.
    void present(QQuickView& view);
    // Lists a sheet that is about to show and hangs it from the top of `parent`, in the middle, where it
    // stays while the window moves and while the sheet changes size; it has the keyboard while `parent` is key.
    void presentSheet(QQuickView& sheet, QWindow& parent);

private:
    QPoint place(platform::Point at) const { return placement_ ? placement_(at) : QPoint(int(at.x), int(at.y)); }
    // Where a floating panel's frame (the Mac's screen space) goes, and lists it.
    zorvel::FloatingPanelWindow::Place floatingPlace(std::function<double()> primaryHeight);
    void list(QWindow* window);
    void listPlaced(QQuickView& view);

    std::shared_ptr<const DesignTokens> tokens_;
    std::shared_ptr<sim::ThisApplication> application_;
    zorvel::QmlViews views_;
    MacWindowFrames frames_{views_};
    Placement placement_;
    std::function<QWindow*()> desktop_;
    std::function<void(QWindow&)> keepInside_;
    zorvel::StatusMenuWindow::Perform perform_;
    zorvel::StatusMenuWindow::Highlight highlight_;
    zorvel::StatusMenuWindow::Closed closed_;
    std::unique_ptr<zorvel::StatusMenuWindow> statusMenu_;
    std::vector<QPointer<QWindow>> windows_;
};

}  // namespace simdesktop
