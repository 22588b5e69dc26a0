#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

#include "Platform/FilePanels.hpp"
#include "Runtime/Date.hpp"
#include "SimDesktop/FolderListing.hpp"
#include "ZorvelCore/LocalCalendar.hpp"

namespace simdesktop {

// One of the Mac's save or open panels while it is up: the folder it shows, the name a save panel writes,
// the places its folder menu offers. It stays inside the Mac's home and ends once, with the file chosen or
// none. A save panel adds the first allowed extension to a name that has none of them and asks before it
// replaces a file; an open panel chooses only a file of an allowed kind. GUI thread only.
class MacFilePanel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool saving READ saving CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(QVariantList places READ places NOTIFY folderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY folderChanged)
    Q_PROPERTY(int selected READ selected WRITE select NOTIFY selectionChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY stateChanged)
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY stateChanged)
    Q_PROPERTY(QString replaceDetail READ replaceDetail NOTIFY stateChanged)

public:
    struct Setup {
        platform::FilePanel panel;
        std::filesystem::path home;
        // Where it opens, inside the home.
        std::filesystem::path folder;
        // The Mac's clock, for "Today" and "Yesterday".
        std::function<rt::Date()> now;
        zorvel::LocalCalendar calendar = zorvel::LocalCalendar::current();
        // The colour of an application's icon, by its bundle; none draws the generic one.
        std::function<std::optional<QString>(const std::filesystem::path&)> applicationTint;
    };

    MacFilePanel(Setup setup, platform::FilePanels::Ended ended, QObject* parent = nullptr);

    bool saving() const { return setup_.panel.kind == platform::FilePanel::Kind::save; }
    QString message() const { return QString::fromStdString(setup_.panel.message); }
    QString prompt() const;
    QString name() const { return name_; }
    void setName(const QString& name);
    QString folder() const { return QString::fromStdString(folder_.string()); }
    QString folderName() const;
    // The folder menu: the folder and those it is in up to the home, then the favourites.
    // Each is {value: path, label, symbol, heading (a section's title above it, or "")}.
    QVariantList places() const;
    // {name, kind, size, modified, type ("folder", "application", "file"), choosable, tint}.
    QVariantList rows() const { return rows_; }
    int selected() const { return selected_; }
    void select(int row);
    bool canConfirm() const;
    // Why the name cannot be saved as it stands; "" when it can.
    QString problem() const;
    // While the panel asks whether to replace a file of the same name: its question and what it means.
    QString replaceQuestion() const { return replacing_ ? question_ : QString(); }
    QString replaceDetail() const { return replacing_ ? detail_ : QString(); }

    // Shows a folder inside the home.
    Q_INVOKABLE void goTo(const QString& folder);
    // The folder this one is in; none above the home.
    Q_INVOKABLE void goUp();
    // A double-click: into a folder; an open panel opens a file, a save panel takes its name.
    Q_INVOKABLE void activate(int row);
    // Save or Open (Return): into the selected folder when an open panel has one.
    Q_INVOKABLE void confirm();
    // The answer to the question about replacing a file.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void keepFile();
    Q_INVOKABLE void cancel();

signals:
    void nameChanged();
    void folderChanged();
    void selectionChanged();
    void stateChanged();
    // The panel has its answer and can go.
    void finished();

private:
    void show(const std::filesystem::path& folder);
    bool inHome(const std::filesystem::path& path) const;
    // The name the file is saved under: the typed one with the panel's extension when it has none of them.
    std::string savedName() const;
    void end(std::optional<std::filesystem::path> file);
    QString modifiedText(const std::optional<rt::Date>& date) const;

    Setup setup_;
    platform::FilePanels::Ended ended_;
    std::filesystem::path folder_;
    std::vector<FolderEntry> entries_;
    QVariantList rows_;
    QString name_;
    int selected_ = -1;
    bool replacing_ = false;
    QString question_;
    QString detail_;
};

}  // namespace simdesktop
