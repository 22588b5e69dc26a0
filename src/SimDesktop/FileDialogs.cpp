#include "SimDesktop/FileDialogs.hpp"

#include <QFileDialog>
#include <QWindow>

#include "Zorvel/QtWindow.hpp"

namespace simdesktop {

namespace {

namespace fs = std::filesystem;

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

bool inside(const fs::path& home, const fs::path& path) {
    auto relative = path.lexically_normal().lexically_relative(home.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

QString nameFilter(const std::vector<std::string>& extensions) {
    QStringList patterns;
    for (const auto& extension : extensions) patterns << "*." + QString::fromStdString(extension);
    return patterns.isEmpty() ? QString() : "Files (" + patterns.join(' ') + ")";
}

}  // namespace

sim::FilePanels::Person fileDialogs() {
    return [](const sim::FilePanels::Shown& shown, const fs::path& home, sim::FilePanels::Ended ended) {
        const auto& panel = shown.panel;
        const bool saving = panel.kind == platform::FilePanel::Kind::save;
        const fs::path start = panel.directory.empty() || !inside(home, panel.directory) ? home : panel.directory;
        auto* dialog = new QFileDialog(nullptr, QString::fromStdString(panel.message), qpath(start));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (auto filter = nameFilter(panel.allowedExtensions); !filter.isEmpty()) dialog->setNameFilter(filter);
        if (!panel.allowedExtensions.empty()) dialog->setDefaultSuffix(QString::fromStdString(panel.allowedExtensions.front()));
        if (saving && !panel.fileName.empty()) dialog->selectFile(QString::fromStdString(panel.fileName));
        if (!panel.prompt.empty()) dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(panel.prompt));
        dialog->setSidebarUrls({QUrl::fromLocalFile(qpath(home))});
        // The Mac's files are the home's; the rest of this computer is not on it.
        QObject::connect(dialog, &QFileDialog::directoryEntered, dialog, [dialog, home](const QString& folder) {
            if (!inside(home, folder.toStdString()) && fs::path(folder.toStdString()) != home) dialog->setDirectory(qpath(home));
        });
        auto* sheetParent = dynamic_cast<zorvel::QtWindow*>(shown.window.get());
        if (sheetParent && sheetParent->window()) {
            dialog->setWindowModality(Qt::WindowModal);
            dialog->winId();
            dialog->windowHandle()->setTransientParent(sheetParent->window());
        } else {
            dialog->setWindowModality(Qt::ApplicationModal);
        }
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, home, ended](int result) {
            auto files = dialog->selectedFiles();
            if (result != QDialog::Accepted || files.isEmpty() || !inside(home, files.front().toStdString())) {
                ended(std::nullopt);
                return;
            }
            ended(fs::path(files.front().toStdString()));
        });
        dialog->open();
    };
}

}  // namespace simdesktop
