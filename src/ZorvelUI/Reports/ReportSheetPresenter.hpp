#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "Platform/FileViewer.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/UrlOpener.hpp"
#include "Runtime/MainLoop.hpp"
#include "ZorvelCore/Reports/ReportModel.hpp"

namespace zorvel {

// The report sheet's view of one report model: the screen the phase picks with its payload, the two flags,
// and one call per control. The sheet changes no phase itself; "Copied" shows for 1.5 s after each copy.
// Main loop only.
class ReportSheetPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // "writing", "sending", "sent", "saved", "emailed" or "failed".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString reportID READ reportID NOTIFY changed)
    Q_PROPERTY(QString file READ file NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QString why READ why NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    Q_PROPERTY(bool canEmail READ canEmail NOTIFY changed)
    Q_PROPERTY(bool sendingAllowed READ sendingAllowed NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString example READ example CONSTANT)
    // What the plain report view draws from the configuration.
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(bool asksConsent READ asksConsent CONSTANT)
    Q_PROPERTY(bool offersEmail READ offersEmail CONSTANT)
    Q_PROPERTY(bool offersReportPage READ offersReportPage CONSTANT)
    Q_PROPERTY(QString accent READ accent CONSTANT)
    Q_PROPERTY(QString onAccent READ onAccent CONSTANT)

public:
    static constexpr double copiedSeconds = 1.5;

    struct Services {
        rt::MainLoop* loop = nullptr;
        std::shared_ptr<platform::Pasteboard> pasteboard{};
        std::shared_ptr<platform::FileViewer> finder{};
        std::shared_ptr<platform::UrlOpener> urls{};
    };

    ReportSheetPresenter(std::shared_ptr<ReportProblem::Model> model, Services services);
    ~ReportSheetPresenter() override;

    const std::shared_ptr<ReportProblem::Model>& model() const { return model_; }

    QString text() const;
    QString phase() const;
    QString reportID() const;
    QString file() const;
    // The file's last component, "" without a file.
    QString fileName() const;
    QString why() const;
    bool canSend() const { return model_->canSend(); }
    bool canEmail() const { return model_->canEmail(); }
    bool sendingAllowed() const { return model_->sendingAllowed(); }
    bool copied() const { return copied_; }
    // The configured support address, or the word support when there is none.
    QString supportAddress() const;
    QString example() const { return QString::fromStdString(model_->config().example); }
    QString appName() const { return QString::fromStdString(model_->config().appName); }
    bool asksConsent() const { return model_->config().consent.has_value(); }
    bool offersEmail() const { return model_->config().supportEmail.has_value(); }
    bool offersReportPage() const { return model_->config().fallbackPage.has_value(); }
    QString accent() const { return QString::fromStdString(model_->config().accent); }
    QString onAccent() const { return QString::fromStdString(model_->config().onAccent); }

    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setSendingAllowed(bool allowed);
    // The consent sentence's click: flips the switch, except while sending.
    Q_INVOKABLE void flipSendingAllowed();
    Q_INVOKABLE void send() { model_->send(); }
    Q_INVOKABLE void email() { model_->emailInstead(); }
    Q_INVOKABLE void close() { model_->close(); }
    Q_INVOKABLE void showFile();
    // Opens the configured report page with the Mac's handler.
    Q_INVOKABLE void openReportPage();
    Q_INVOKABLE void back() { model_->backToWriting(); }
    Q_INVOKABLE void copyReport();
    Q_INVOKABLE void copyReportNumber();
    Q_INVOKABLE void tryAgain() { model_->tryAgain(); }

signals:
    void changed();

private:
    void markCopied();

    std::shared_ptr<ReportProblem::Model> model_;
    Services services_;
    bool copied_ = false;
    // The pending resets of `copied`, oldest first.
    std::vector<rt::MainLoop::TimerId> resets_;
};

}  // namespace zorvel
