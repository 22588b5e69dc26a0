#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "Platform/FileViewer.hpp"
#include "Platform/Pasteboard.hpp"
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
    Q_PROPERTY(QString why READ why NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    Q_PROPERTY(bool canEmail READ canEmail NOTIFY changed)
    Q_PROPERTY(bool sendingAllowed READ sendingAllowed NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString example READ example CONSTANT)

public:
    static constexpr double copiedSeconds = 1.5;

    struct Services {
        rt::MainLoop* loop = nullptr;
        std::shared_ptr<platform::Pasteboard> pasteboard{};
        std::shared_ptr<platform::FileViewer> finder{};
    };

    ReportSheetPresenter(std::shared_ptr<ReportProblem::Model> model, Services services);
    ~ReportSheetPresenter() override;

    const std::shared_ptr<ReportProblem::Model>& model() const { return model_; }

    QString text() const;
    QString phase() const;
    QString reportID() const;
    QString file() const;
    QString why() const;
    bool canSend() const { return model_->canSend(); }
    bool canEmail() const { return model_->canEmail(); }
    bool sendingAllowed() const { return model_->sendingAllowed(); }
    bool copied() const { return copied_; }
    // The configured support address, or the word support when there is none.
    QString supportAddress() const;
    QString example() const { return QString::fromStdString(model_->config().example); }

    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setSendingAllowed(bool allowed);
    // The consent sentence's click: flips the switch, except while sending.
    Q_INVOKABLE void flipSendingAllowed();
    Q_INVOKABLE void send() { model_->send(); }
    Q_INVOKABLE void email() { model_->emailInstead(); }
    Q_INVOKABLE void close() { model_->close(); }
    Q_INVOKABLE void showFile();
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
