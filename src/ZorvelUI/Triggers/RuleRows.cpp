#include "ZorvelUI/Triggers/RuleRows.hpp"

#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Triggers/TriggersView.hpp"

namespace zorvel {

QVariant RuleRows::data(const QModelIndex& index, int role) const {
    const Row* found = at(index);
    if (!found) return {};
    const Row& row = *found;
    switch (role) {
    case idRole: return row.id;
    case nameRole: return row.name;
    case sentenceRole: return row.sentence;
    case enabledRole: return row.enabled;
    case tagRole: return row.tag;
    case activeRole: return row.active;
    case detailRole: return row.detail;
    case buttonRole: return row.button;
    case testLineRole: return row.testLine;
    case offersFocusSettingsRole: return row.offersFocusSettings;
    case confirmingDeleteRole: return row.confirmingDelete;
    case switchHelpRole: return qtvalues::text(TriggersView::switchHelp(row.enabled));
    case editLabelRole: return "Edit " + qtvalues::isolated(row.name);
    case deleteLabelRole: return "Delete " + qtvalues::isolated(row.name);
    case switchLabelRole: return "Turn " + qtvalues::isolated(row.name) + " on or off";
    case deleteQuestionRole:
        return QString::fromUtf8("Delete \u201C") + qtvalues::isolated(row.name) + QString::fromUtf8("\u201D?");
    }
    return {};
}

QHash<int, QByteArray> RuleRows::roleNames() const {
    return {{idRole, "ruleId"},
            {nameRole, "name"},
            {sentenceRole, "sentence"},
            {enabledRole, "ruleEnabled"},
            {tagRole, "tag"},
            {activeRole, "active"},
            {detailRole, "detail"},
            {buttonRole, "button"},
            {testLineRole, "testLine"},
            {offersFocusSettingsRole, "offersFocusSettings"},
            {confirmingDeleteRole, "confirmingDelete"},
            {switchHelpRole, "switchHelp"},
            {editLabelRole, "editLabel"},
            {deleteLabelRole, "deleteLabel"},
            {switchLabelRole, "switchLabel"},
            {deleteQuestionRole, "deleteQuestion"}};
}

}  // namespace zorvel
