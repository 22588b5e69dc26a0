#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "ZorvelCore/Reports/ReportModel.hpp"
#include "ZorvelUI/Reports/ReportSheetPresenter.hpp"

class QQuickView;

namespace zorvel {

struct ReportWindowOptions {
    ReportProblem::Config config{};
    ReportProblem::Services services{};
    // Makes the app the active one, whatever else is.
    std::function<void()> activate = [] {};
    // Places a new window before it shows (the middle of the screen) and lists it among the app's windows.
    std::function<void(QQuickView&)> place = [](QQuickView&) {};
};

// The one problem-report window, "Report a Problem", with only a close button: the configuration's content at
// its size, or else the plain report view at 520 by 400. Opening it again while it shows only brings it
// forward; after it was closed, or for a preview, a new window starts a new report (from the draft, or empty
// in the preview's phase). Main loop only.
class QmlReportWindow final : public ReportWindow {
public:
    static constexpr platform::Size plainSize{520, 400};
    // The sample report number and file of the previews.
    static constexpr const char* previewID = "R-7K3QXM";
    static constexpr const char* previewFile = "Zorvel-report-2026-10-12-1730.txt";

    QmlReportWindow(QmlViews& views, ReportWindowOptions options);
    ~QmlReportWindow() override;

    // `previewPhase` is "sent", "emailed", "saved" or "failed"; anything else opens the normal window.
    void show(std::optional<std::string> previewPhase) override;

    // Null before the first show.
    QQuickView* window() const { return window_.get(); }
    ReportSheetPresenter* presenter() const { return presenter_.get(); }

private:
    std::optional<ReportProblem::Phase> preview(const std::string& name) const;
    platform::Size size() const;

    QmlViews& views_;
    ReportWindowOptions options_;
    ReportProblem::Draft draft_ = std::make_shared<std::string>();
    std::unique_ptr<ReportSheetPresenter> presenter_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
