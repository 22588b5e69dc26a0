#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPoint>
#include <QPointer>

#include "Platform/Geometry.hpp"
#include "SimDesktop/NoticeWindow.hpp"
#include "SimDesktop/StatusMenuWindow.hpp"
#include "Zorvel/MoveToApplicationsController.hpp"
#include "Zorvel/ShellModel.hpp"
#include "Zorvel/ShellWindows.hpp"

namespace simdesktop {

class DesignTokens;

// Zorvel's own windows as real Qt windows, placed where the simulated Mac puts them: the status menu under
// the icon, the other windows in the middle of the main display. The Settings window, onboarding, search and
// the problem report are stand-ins that name what they would show. GUI thread only.
class AppWindows : public std::enable_shared_from_this<AppWindows> {
public:
    // Where a point of the simulated Mac (global display space) is on this computer's screen.
    using Placement = std::function<QPoint(platform::Point)>;

    explicit AppWindows(std::shared_ptr<const DesignTokens> tokens);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    const DesignTokens& tokens() const { return *tokens_; }
    void setPlacement(Placement placement) { placement_ = std::move(placement); }
    // Where the windows other than the menu open: the middle of the main display.
    void setWindowCentre(std::function<platform::Point()> centre) { centre_ = std::move(centre); }

    // Opens the menu with its top left at `topLeft`; an open one closes first.
    void popUpStatusMenu(zorvel::StatusMenu menu, platform::Point topLeft, StatusMenuWindow::Choose choose,
                         StatusMenuWindow::Highlight highlight);
    // The menu open now, or null.
    StatusMenuWindow* statusMenu() const { return statusMenu_.data(); }

    std::shared_ptr<zorvel::SettingsWindowController> makeSettingsWindow(std::shared_ptr<zorvel::ShellModel> model);
    std::shared_ptr<zorvel::SearchPanelController> makeSearchPanel();
    // `complete` records that onboarding was finished.
    std::shared_ptr<zorvel::OnboardingController> makeOnboarding(std::function<void()> complete);
    std::shared_ptr<zorvel::MovePromptWindow> makeMovePrompt(zorvel::MoveView view);
    std::shared_ptr<zorvel::ReportWindow> makeReportWindow();

    // Every notice window shown now, by title.
    NoticeWindow* visibleWindow(const QString& title) const;

    // A notice window that visibleWindow() finds while it is shown.
    std::unique_ptr<NoticeWindow> makeNotice(const std::string& title, const std::string& text,
                                             std::vector<NoticeWindow::Button> buttons);
    // Opens a window in the middle of the main display.
    void present(QWidget& window) const;

private:
    QPoint place(platform::Point at) const { return placement_ ? placement_(at) : QPoint(int(at.x), int(at.y)); }

    std::shared_ptr<const DesignTokens> tokens_;
    Placement placement_;
    std::function<platform::Point()> centre_;
    QPointer<StatusMenuWindow> statusMenu_;
    std::vector<QPointer<NoticeWindow>> notices_;
};

}  // namespace simdesktop
