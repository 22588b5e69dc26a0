#pragma once

#include <QString>
#include <QVariant>

#include <vector>

#include "ZorvelUI/Settings/KeyedRows.hpp"

namespace zorvel {

// One saved profile as its row shows it.
struct ProfileRow {
    QString id;
    QString name;
    QString summary;
    bool active = false;
    bool keepsLook = false;
    QVariant shortcut;
    QString problem;
    bool renaming = false;
    bool confirmingDelete = false;
    friend bool operator==(const ProfileRow&, const ProfileRow&) = default;
};

// The rows of the Profiles pane's list, one per profile in stored order. A change that keeps the same
// profiles in the same order updates the rows in place, so a row's name field keeps its caret.
class ProfileRows final : public KeyedRows<ProfileRow> {
    Q_OBJECT

public:
    using Row = ProfileRow;

    enum Role {
        idRole = Qt::UserRole + 1,
        nameRole,
        summaryRole,
        activeRole,
        keepsLookRole,
        lookActionRole,
        shortcutRole,
        problemRole,
        renamingRole,
        confirmingDeleteRole,
        moreHelpRole,
        moreLabelRole,
        deleteQuestionRole,
    };

    using KeyedRows::KeyedRows;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace zorvel
