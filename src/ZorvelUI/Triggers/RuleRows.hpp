#pragma once

#include <QString>
#include <QVariant>

#include <vector>

#include "ZorvelUI/Settings/KeyedRows.hpp"

namespace zorvel {

// One rule as its row shows it.
struct RuleRow {
    QString id;
    QString name;
    QString sentence;
    bool enabled = false;
    QString tag;
    bool active = false;
    QString detail;
    // The fix's label, or "Send a Test", or empty for no button.
    QString button;
    QString testLine;
    bool offersFocusSettings = false;
    bool confirmingDelete = false;
    friend bool operator==(const RuleRow&, const RuleRow&) = default;
};

// The rows of the Triggers pane's rule list, one per rule in stored order. A change that keeps the same
// rules in the same order updates the rows in place, so a row keeps its focus and its switch its place.
class RuleRows final : public KeyedRows<RuleRow> {
    Q_OBJECT

public:
    using Row = RuleRow;

    enum Role {
        idRole = Qt::UserRole + 1,
        nameRole,
        sentenceRole,
        enabledRole,
        tagRole,
        activeRole,
        detailRole,
        buttonRole,
        testLineRole,
        offersFocusSettingsRole,
        confirmingDeleteRole,
        switchHelpRole,
        editLabelRole,
        deleteLabelRole,
        switchLabelRole,
        deleteQuestionRole,
    };

    using KeyedRows::KeyedRows;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace zorvel
