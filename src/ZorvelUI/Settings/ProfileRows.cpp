#include "ZorvelUI/Settings/ProfileRows.hpp"

#include <algorithm>

namespace zorvel {

void ProfileRows::set(std::vector<Row> rows) {
    const bool sameProfiles = std::ranges::equal(rows, rows_, [](const Row& a, const Row& b) { return a.id == b.id; });
    if (!sameProfiles) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        auto at = index(static_cast<int>(i));
        emit dataChanged(at, at);
    }
}

int ProfileRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ProfileRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case idRole: return row.id;
    case nameRole: return row.name;
    case summaryRole: return row.summary;
    case activeRole: return row.active;
    case keepsLookRole: return row.keepsLook;
    case lookActionRole: return row.keepsLook ? "Stop Remembering the Look" : "Remember This Look Too";
    case shortcutRole: return row.shortcut;
    case problemRole: return row.problem;
    case renamingRole: return row.renaming;
    case confirmingDeleteRole: return row.confirmingDelete;
    case moreHelpRole: return "More for " + row.name;
    case moreLabelRole: return "More actions for " + row.name;
    case deleteQuestionRole: return QString::fromUtf8("Delete the \u201C") + row.name + QString::fromUtf8("\u201D profile?");
    }
    return {};
}

QHash<int, QByteArray> ProfileRows::roleNames() const {
    return {{idRole, "profileId"},
            {nameRole, "name"},
            {summaryRole, "summary"},
            {activeRole, "active"},
            {keepsLookRole, "keepsLook"},
            {lookActionRole, "lookAction"},
            {shortcutRole, "shortcut"},
            {problemRole, "problem"},
            {renamingRole, "renaming"},
            {confirmingDeleteRole, "confirmingDelete"},
            {moreHelpRole, "moreHelp"},
            {moreLabelRole, "moreLabel"},
            {deleteQuestionRole, "deleteQuestion"}};
}

}  // namespace zorvel
