#include "SimDesktop/MacFilePanel.hpp"

#include <QVariantMap>

#include <system_error>
#include <utility>

#include "Sim/FilePanels.hpp"

namespace simdesktop {

namespace {

namespace fs = std::filesystem;

QString text(const std::string& s) { return QString::fromStdString(s); }

// Curly quotes around a name, as the Mac's sentences put them.
QString quoted(const QString& name) { return QString::fromUtf8("\u201C") + name + QString::fromUtf8("\u201D"); }

const char* typeName(FolderEntry::Type type) {
    switch (type) {
    case FolderEntry::Type::folder: return "folder";
    case FolderEntry::Type::application: return "application";
    case FolderEntry::Type::file: return "file";
    }
    return "file";
}

}  // namespace

MacFilePanel::MacFilePanel(Setup setup, platform::FilePanels::Ended ended, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), ended_(std::move(ended)), name_(text(setup_.panel.fileName)) {
    show(inHome(setup_.folder) || setup_.folder == setup_.home ? setup_.folder : setup_.home);
}

QString MacFilePanel::prompt() const {
    if (!setup_.panel.prompt.empty()) return text(setup_.panel.prompt);
    return saving() ? "Save" : "Open";
}

void MacFilePanel::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit nameChanged();
    emit stateChanged();
}

bool MacFilePanel::inHome(const fs::path& path) const {
    const auto relative = path.lexically_normal().lexically_relative(setup_.home.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

QString MacFilePanel::folderName() const {
    return folder_ == setup_.home ? QString("Home") : text(folder_.filename().string());
}

void MacFilePanel::show(const fs::path& folder) {
    folder_ = folder.lexically_normal();
    if (folder_.filename().empty()) folder_ = folder_.parent_path();
    entries_ = listFolder(folder_, setup_.panel.allowedExtensions);
    rows_.clear();
    for (const auto& entry : entries_) {
        QVariantMap row{{"name", text(entry.name)},
                        {"kind", text(entry.kind)},
                        {"size", entry.size ? text(finderSize(*entry.size)) : QString("--")},
                        {"modified", modifiedText(entry.modified)},
                        {"type", typeName(entry.type)},
                        {"choosable", entry.choosable},
                        {"tint", QString()}};
        if (entry.type == FolderEntry::Type::application && setup_.applicationTint)
            if (auto tint = setup_.applicationTint(entry.path)) row["tint"] = *tint;
        rows_.push_back(row);
    }
    selected_ = -1;
    // An open panel shows the file it offers first chosen, so Open works at once.
    if (!saving())
        for (std::size_t i = 0; i < entries_.size() && selected_ < 0; ++i)
            if (entries_[i].choosable) selected_ = int(i);
    emit folderChanged();
    emit selectionChanged();
    emit stateChanged();
}

QString MacFilePanel::modifiedText(const std::optional<rt::Date>& date) const {
    if (!date) return "--";
    const auto& calendar = setup_.calendar;
    const auto time = text(calendar.format(*date, "jm"));
    if (setup_.now) {
        const auto now = setup_.now();
        if (calendar.sameDay(*date, now)) return "Today at " + time;
        if (calendar.sameDay(*date, calendar.dayBefore(now))) return "Yesterday at " + time;
    }
    return text(calendar.format(*date, "yMMMd")) + " at " + time;
}

QVariantList MacFilePanel::places() const {
    QVariantList places;
    auto add = [&](const fs::path& folder, const QString& heading) {
        const auto label = folder == setup_.home ? QString("Home") : text(folder.filename().string());
        places.push_back(QVariantMap{{"value", text(folder.string())}, {"label", label}, {"heading", heading}});
    };
    for (auto folder = folder_; ; folder = folder.parent_path()) {
        add(folder, QString());
        if (!inHome(folder)) break;
    }
    bool first = true;
    std::error_code ignored;
    for (const auto* favourite : {"Desktop", "Documents", "Downloads", "Applications"}) {
        const auto folder = setup_.home / favourite;
        if (!fs::is_directory(folder, ignored)) continue;
        add(folder, first ? QString("Favourites") : QString());
        first = false;
    }
    return places;
}

void MacFilePanel::select(int row) {
    if (row < -1 || row >= int(entries_.size()) || row == selected_) return;
    // A file of another kind cannot be chosen, nor can it take the selection.
    if (row >= 0 && entries_[row].type != FolderEntry::Type::folder && !entries_[row].choosable) return;
    selected_ = row;
    if (saving() && row >= 0 && entries_[row].type != FolderEntry::Type::folder) setName(text(entries_[row].name));
    emit selectionChanged();
    emit stateChanged();
}

void MacFilePanel::goTo(const QString& folder) {
    const fs::path path = folder.toStdString();
    std::error_code ignored;
    if ((path == setup_.home || inHome(path)) && fs::is_directory(path, ignored)) show(path);
}

void MacFilePanel::goUp() {
    if (inHome(folder_)) show(folder_.parent_path());
}

void MacFilePanel::activate(int row) {
    if (row < 0 || row >= int(entries_.size())) return;
    const auto& entry = entries_[row];
    if (entry.type == FolderEntry::Type::folder) {
        show(entry.path);
        return;
    }
    if (!entry.choosable) return;
    select(row);
    confirm();
}

QString MacFilePanel::problem() const {
    if (!saving()) return {};
    const auto name = name_.trimmed();
    if (name.startsWith('.'))
        return QString::fromUtf8("You can\u2019t use a name that begins with a dot \u201C.\u201D, because these names "
                                 "are reserved for the system.");
    if (name.contains('/')) return QString::fromUtf8("The name can\u2019t contain \u201C/\u201D.");
    std::error_code ignored;
    if (!name.isEmpty() && fs::is_directory(folder_ / savedName(), ignored))
        return "A folder named " + quoted(text(savedName())) + " is already here. Choose another name.";
    return {};
}

bool MacFilePanel::canConfirm() const {
    if (replacing_) return false;
    if (saving()) return !name_.trimmed().isEmpty() && problem().isEmpty();
    return selected_ >= 0;
}

std::string MacFilePanel::savedName() const {
    auto name = name_.trimmed().toStdString();
    const auto& allowed = setup_.panel.allowedExtensions;
    if (!allowed.empty() && !sim::hasExtension(name, allowed)) name += "." + allowed.front();
    return name;
}

void MacFilePanel::confirm() {
    if (!canConfirm()) return;
    if (!saving()) {
        const auto& entry = entries_[selected_];
        if (entry.type == FolderEntry::Type::folder)
            show(entry.path);
        else
            end(entry.path);
        return;
    }
    const auto file = folder_ / savedName();
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(file, ignored))) {
        replacing_ = true;
        question_ = quoted(text(savedName())) + " already exists. Do you want to replace it?";
        detail_ = "A file with the same name already exists in " + quoted(folderName()) +
                  ". Replacing it will overwrite its current contents.";
        emit stateChanged();
        return;
    }
    end(file);
}

void MacFilePanel::replace() {
    if (replacing_) end(folder_ / savedName());
}

void MacFilePanel::keepFile() {
    if (!replacing_) return;
    replacing_ = false;
    emit stateChanged();
}

void MacFilePanel::cancel() { end(std::nullopt); }

void MacFilePanel::end(std::optional<fs::path> file) {
    auto ended = std::exchange(ended_, {});
    if (!ended) return;
    ended(std::move(file));
    emit finished();
}

}  // namespace simdesktop
