#include "ZorvelUI/Settings/BackupPresenter.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Settings/ImportFailure.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/SetupImportError.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

std::filesystem::path localPath(const QUrl& file) { return file.toLocalFile().toStdString(); }

QString restoreMessage(AppModel::LayoutRestore outcome) {
    switch (outcome) {
    case AppModel::LayoutRestore::restored: return "Layout restored.";
    case AppModel::LayoutRestore::noBackup: return "There is no earlier layout to restore.";
    case AppModel::LayoutRestore::heldByRule: return "A rule is arranging the bar right now. Try again when it lets go.";
    case AppModel::LayoutRestore::refusedByEngine: return "Zorvel couldn't put that layout back. Try again.";
    }
    return {};
}

}  // namespace

std::shared_ptr<BackupPresenter> BackupPresenter::make(std::shared_ptr<AppModel> model, rt::MainLoop& loop) {
    return std::shared_ptr<BackupPresenter>(new BackupPresenter(std::move(model), loop));
}

BackupPresenter::BackupPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop)
    : model_(std::move(model)), loop_(loop) {}

QString BackupPresenter::linkedFile() const { return linkedFile_ ? text(linkedFile_->string()) : QString(); }

QString BackupPresenter::importBody() const {
    const auto name = pendingImport_ ? pendingImport_->filename().string() : std::string();
    return "Importing " + (name.empty() ? QString("the file") : text(unicode::isolated(name))) +
           " replaces your layouts, profiles, rules, and portable settings. Zorvel keeps a backup of your current "
           "setup first. Login, Dock, and iCloud choices stay with this Mac.";
}

void BackupPresenter::exportTo(const QUrl& file) {
    if (file.isEmpty()) return;
    tasks_.add(rt::spawnFor(loop_, weak_from_this(),
                            [path = localPath(file)](BackupPresenter& self) { return self.runExport(path); }));
}

void BackupPresenter::chooseImport(const QUrl& file) {
    if (file.isEmpty()) return;
    pendingImport_ = localPath(file);
    // An earlier outcome stays on the row, but no longer links to its file.
    if (linkedFile_) report(message_, std::nullopt);
    setConfirming(true);
}

void BackupPresenter::replaceSetup() {
    setConfirming(false);
    if (!pendingImport_) return;
    tasks_.add(rt::spawnFor(loop_, weak_from_this(),
                            [path = *pendingImport_](BackupPresenter& self) { return self.runImport(path); }));
}

void BackupPresenter::cancelImport() {
    if (!confirming_) return;
    pendingImport_.reset();
    setConfirming(false);
}

void BackupPresenter::restoreLayout() {
    tasks_.add(rt::spawnFor(loop_, weak_from_this(), [](BackupPresenter& self) { return self.runRestore(); }));
}

rt::Task<void> BackupPresenter::runExport(std::filesystem::path file) {
    auto written = model_->exportSettings(file);
    if (co_await std::move(written))
        report("Exported your setup.", file);
    else
        report("Export failed.", std::nullopt);
}

rt::Task<void> BackupPresenter::runImport(std::filesystem::path file) {
    QString message;
    std::optional<std::filesystem::path> kept;
    try {
        auto import = model_->importSettings(file);
        kept = co_await std::move(import);
        message = "Imported. Your previous setup is backed up.";
    } catch (const SetupImportError& error) {
        message = text(importFailureText(error, file));
        kept = error.backupURL();
    } catch (const std::exception& error) {
        message = text(importFailureText(error, file));
        kept.reset();
    }
    pendingImport_.reset();
    emit importChanged();
    report(message, kept);
}

rt::Task<void> BackupPresenter::runRestore() {
    auto restore = model_->restoreLastLayoutBackup();
    report(restoreMessage(co_await std::move(restore)), std::nullopt);
}

void BackupPresenter::report(QString message, std::optional<std::filesystem::path> file) {
    message_ = std::move(message);
    linkedFile_ = std::move(file);
    emit statusChanged();
}

void BackupPresenter::setConfirming(bool confirming) {
    if (confirming == confirming_) return;
    confirming_ = confirming;
    emit importChanged();
}

}  // namespace zorvel
