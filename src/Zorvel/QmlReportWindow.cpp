#include "Zorvel/QmlReportWindow.hpp"

#include <QPointer>
#include <QQuickView>

#include "ZorvelUI/Design/StandardWindow.hpp"

namespace zorvel {

namespace phases = ReportProblem::Phases;

QmlReportWindow::QmlReportWindow(QmlViews& views, ReportWindowOptions options)
    : views_(views), options_(std::move(options)) {}

QmlReportWindow::~QmlReportWindow() {
    // The view goes before the presenter it shows.
    window_.reset();
}

std::optional<ReportProblem::Phase> QmlReportWindow::preview(const std::string& name) const {
    auto desktop = options_.services.folders->desktopDirectory().value_or(std::filesystem::path());
    auto file = desktop / previewFile;
    const std::string why = "Could not reach Tamblewick (The Internet connection appears to be offline.).";
    if (name == "sent") return phases::Sent{previewID};
    if (name == "emailed") return phases::Emailed{file};
    if (name == "saved") return phases::Saved{file, why};
    if (name == "failed")
        return phases::Failed{why + " " + options_.config.appName +
                              " could not write a file to your Desktop either, so the report was not saved."};
    return std::nullopt;
}

platform::Size QmlReportWindow::size() const {
    return options_.config.content ? options_.config.contentSize : plainSize;
}

void QmlReportWindow::show(std::optional<std::string> previewPhase) {
    auto phase = previewPhase ? preview(*previewPhase) : std::nullopt;
    if (window_ && !phase) {
        // The open report (also one in the Dock) comes back as it stands.
        auto platformWindow = views_.windows().of(*window_);
        if (platformWindow->isVisible() || platformWindow->isMiniaturized()) {
            design::StandardWindow::present(platformWindow, size());
            options_.activate();
            return;
        }
    }
    if (window_) window_->hide();
    window_.reset();

    auto model =
        ReportProblem::Model::create(options_.config, options_.services, draft_, phase ? "" : *draft_);
    if (phase) model->setPhase(*phase);
    presenter_ = std::make_unique<ReportSheetPresenter>(
        model, ReportSheetPresenter::Services{options_.services.loop, options_.services.pasteboard,
                                              options_.services.finder, options_.services.urls});
    const auto& content = options_.config.content;
    window_ = views_.make(content ? QString::fromStdString(*content) : QString("ReportView"),
                          {{"report", QVariant::fromValue(static_cast<QObject*>(presenter_.get()))}});
    window_->setTitle("Report a Problem");
    window_->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QSize fixed(static_cast<int>(size().width), static_cast<int>(size().height));
    window_->setMinimumSize(fixed);
    window_->setMaximumSize(fixed);
    model->close = [window = QPointer<QQuickView>(window_.get())] {
        if (window) window->hide();
    };
    options_.place(*window_);
    design::StandardWindow::present(views_.windows().of(*window_), size());
    options_.activate();
}

}  // namespace zorvel
