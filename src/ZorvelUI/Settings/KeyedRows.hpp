#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace zorvel {

// A list model of rows that each carry an `id`. Setting rows with the same ids in the same order updates
// the changed rows in place, so their views keep focus and caret; any other change resets the list.
template <typename Row>
class KeyedRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void set(std::vector<Row> rows) {
        const bool sameIds = std::ranges::equal(rows, rows_, [](const Row& a, const Row& b) { return a.id == b.id; });
        if (!sameIds) {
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
    const std::vector<Row>& all() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

protected:
    // The row at a valid index of this list; null otherwise.
    const Row* at(const QModelIndex& index) const {
        if (!index.isValid() || index.row() >= rowCount()) return nullptr;
        return &rows_[static_cast<std::size_t>(index.row())];
    }

private:
    std::vector<Row> rows_;
};

}  // namespace zorvel
