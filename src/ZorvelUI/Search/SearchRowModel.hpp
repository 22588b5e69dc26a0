#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel {

// The search panel's result rows for its list view. A new result list changes only what differs from the
// last: rows that went are removed, new ones inserted, rows that stay keep their place in the view (and
// their drawn delegate), moved when the order changed; a row's texts and picture are made when the view
// first asks for them. A row's Command-number follows from its place, which the view knows. Main loop only.
class SearchRowModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { keyRole = Qt::UserRole + 1, titleRole, aliasRole, pictureRole };
    // What a row shows: {title, alias, picture}.
    using Content = std::function<QVariantMap(const MenuBarItem&)>;

    explicit SearchRowModel(Content content);

    // The new results. With `itemsChanged`, rows that stay are made again too and update where they differ.
    void setResults(const std::vector<MenuBarItem>& results, bool itemsChanged);
    // How often the whole list was replaced rather than edited.
    int resets() const { return resets_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        MenuBarItem item;
        std::string key;
        mutable QVariantMap content;  // made on the first ask
    };
    const QVariantMap& contentOf(const Row& row) const;
    // Removes the rows whose keys are not among `keys`, in runs.
    void removeGone(const std::vector<std::string>& keys);
    // Whether `results` can be reached from the rows by moves and inserts cheaply.
    bool fewMoves(const std::vector<std::string>& keys) const;

    Content content_;
    std::vector<Row> rows_;
    int resets_ = 0;
};

}  // namespace zorvel
