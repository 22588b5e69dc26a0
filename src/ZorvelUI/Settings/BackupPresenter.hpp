#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <memory>
#include <optional>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/TaskScope.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The General pane's Backup card: export to a chosen file, import one after a confirmation, put the last
// layout back, and one status row that reports the latest outcome, with the file it wrote or kept. The
// panels are the view's; this takes the file they chose. Main loop only.
class BackupPresenter final : public QObject, public std::enable_shared_from_this<BackupPresenter> {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY statusChanged)
    // The file the status row links to; empty for none.
    Q_PROPERTY(QString linkedFile READ linkedFile NOTIFY statusChanged)
    Q_PROPERTY(bool confirmingImport READ confirmingImport NOTIFY importChanged)
    Q_PROPERTY(QString importQuestion READ importQuestion CONSTANT)
    Q_PROPERTY(QString importBody READ importBody NOTIFY importChanged)
    Q_PROPERTY(QString exportFileName READ exportFileName CONSTANT)

public:
    static constexpr const char* defaultExportName = "zorvel-settings.json";

    static std::shared_ptr<BackupPresenter> make(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    QString message() const { return message_; }
    QString linkedFile() const;
    bool confirmingImport() const { return confirming_; }
    QString importQuestion() const { return "Replace your current setup?"; }
    // The sheet's text, naming the chosen file ("the file" when it has no name).
    QString importBody() const;
    QString exportFileName() const { return defaultExportName; }
    // Whether a chosen file is waiting for its import to end.
    bool importPending() const { return pendingImport_.has_value(); }

    // The save panel's answer.
    Q_INVOKABLE void exportTo(const QUrl& file);
    // The open panel's answer: asks before anything is replaced.
    Q_INVOKABLE void chooseImport(const QUrl& file);
    // The sheet's "Replace My Setup".
    Q_INVOKABLE void replaceSetup();
    // The sheet's "Cancel", or Escape.
    Q_INVOKABLE void cancelImport();
    Q_INVOKABLE void restoreLayout();

signals:
    void statusChanged();
    void importChanged();

private:
    BackupPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    rt::Task<void> runExport(std::filesystem::path file);
    rt::Task<void> runImport(std::filesystem::path file);
    rt::Task<void> runRestore();
    void report(QString message, std::optional<std::filesystem::path> file);
    void setConfirming(bool confirming);

    std::shared_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    QString message_;
    std::optional<std::filesystem::path> linkedFile_;
    std::optional<std::filesystem::path> pendingImport_;
    bool confirming_ = false;
    rt::TaskScope tasks_;
};

}  // namespace zorvel
