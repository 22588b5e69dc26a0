#include "ZorvelUI/Settings/ProfileRows.hpp"

#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

QVariant ProfileRows::data(const QModelIndex& index, int role) const {
    const Row* found = at(index);
    if (!found) return {};
    const Row& row = *found;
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
    case moreHelpRole: return "More for " + qtvalues::isolated(row.name);
    case moreLabelRole: return "More actions for " + qtvalues::isolated(row.name);
    case deleteQuestionRole:
        return QString::fromUtf8("Delete the \u201C") + qtvalues::isolated(row.name) + QString::fromUtf8("\u201D profile?");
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
