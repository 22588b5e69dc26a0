#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <vector>

namespace zorvel {

// The rows of the Profiles pane's list, one per profile in stored order. A change that keeps the same
// profiles in the same order updates the rows in place, so a row's name field keeps its caret.
class ProfileRows final : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        QString id;
        QString name;
        QString summary;
        bool active = false;
        bool keepsLook = false;
        QVariant shortcut;
        QString problem;
        bool renaming = false;
        bool confirmingDelete = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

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

    using QAbstractListModel::QAbstractListModel;

    void set(std::vector<Row> rows);
    const std::vector<Row>& all() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> rows_;
};

}  // namespace zorvel
