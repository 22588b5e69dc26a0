#include "ZorvelUI/Reports/ReportSheetPresenter.hpp"

#include <filesystem>

#include "Runtime/Time.hpp"

namespace zorvel {

namespace {

namespace phases = ReportProblem::Phases;

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ReportSheetPresenter::ReportSheetPresenter(std::shared_ptr<ReportProblem::Model> model, Services services)
    : model_(std::move(model)), services_(std::move(services)) {
    model_->onChanged = [this] { emit changed(); };
}

ReportSheetPresenter::~ReportSheetPresenter() {
    model_->onChanged = nullptr;
    for (auto reset : resets_) services_.loop->cancelTimer(reset);
}

QString ReportSheetPresenter::text() const {
    return qt(model_->text());
}

QString ReportSheetPresenter::phase() const {
    return std::visit(
        [](const auto& phase) -> QString {
            using Phase = std::decay_t<decltype(phase)>;
            if constexpr (std::is_same_v<Phase, phases::Writing>)
                return "writing";
            else if constexpr (std::is_same_v<Phase, phases::Sending>)
                return "sending";
            else if constexpr (std::is_same_v<Phase, phases::Sent>)
                return "sent";
            else if constexpr (std::is_same_v<Phase, phases::Saved>)
                return "saved";
            else if constexpr (std::is_same_v<Phase, phases::Emailed>)
                return "emailed";
            else
                return "failed";
        },
        model_->phase());
}

QString ReportSheetPresenter::reportID() const {
    const auto* sent = std::get_if<phases::Sent>(&model_->phase());
    return sent ? qt(sent->id) : QString();
}

QString ReportSheetPresenter::file() const {
    if (const auto* saved = std::get_if<phases::Saved>(&model_->phase())) return qt(saved->file.string());
    if (const auto* emailed = std::get_if<phases::Emailed>(&model_->phase()))
        return qt(emailed->file.string());
    return {};
}

QString ReportSheetPresenter::fileName() const {
    return qt(std::filesystem::path(file().toStdString()).filename().string());
}

QString ReportSheetPresenter::why() const {
    if (const auto* saved = std::get_if<phases::Saved>(&model_->phase())) return qt(saved->why);
    if (const auto* failed = std::get_if<phases::Failed>(&model_->phase())) return qt(failed->why);
    return {};
}

QString ReportSheetPresenter::supportAddress() const {
    const auto& address = model_->config().supportEmail;
    return address && !address->empty() ? qt(*address) : QString("support");
}

void ReportSheetPresenter::setText(const QString& text) {
    if (text.toStdString() == model_->text()) return;
    model_->setText(text.toStdString());
}

void ReportSheetPresenter::setSendingAllowed(bool allowed) {
    if (std::holds_alternative<phases::Sending>(model_->phase())) return;
    model_->setSendingAllowed(allowed);
}

void ReportSheetPresenter::flipSendingAllowed() {
    setSendingAllowed(!model_->sendingAllowed());
}

void ReportSheetPresenter::showFile() {
    auto path = file();
    if (!path.isEmpty() && services_.finder) services_.finder->selectFiles({path.toStdString()});
}

void ReportSheetPresenter::openReportPage() {
    const auto& page = model_->config().fallbackPage;
    if (page && services_.urls) services_.urls->open(*page);
}

void ReportSheetPresenter::copyReport() {
    model_->copyReport();
    markCopied();
}

void ReportSheetPresenter::copyReportNumber() {
    services_.pasteboard->clearContents();
    services_.pasteboard->setString(reportID().toStdString());
    markCopied();
}

void ReportSheetPresenter::markCopied() {
    copied_ = true;
    emit changed();
    // Each copy schedules its own reset; a later copy does not push back an earlier one.
    resets_.push_back(services_.loop->schedule(rt::seconds(copiedSeconds), [this] {
        resets_.erase(resets_.begin());
        copied_ = false;
        emit changed();
    }));
}

}  // namespace zorvel
