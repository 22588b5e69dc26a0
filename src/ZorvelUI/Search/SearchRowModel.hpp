#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel {

// The search panel's result rows for its list view. A new result list changes only the rows whose result
// differs: each row takes the result at its place, and rows are added or taken away at the end only. The
// view thus keeps its drawn rows and their numbers and redraws only their texts and pictures, which costs far
// less than inserting, removing or moving rows, each of which renumbers and relays out every drawn row below
// it. A row's texts and picture are made when the view first asks for them. Main loop only.
class SearchRowModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { keyRole = Qt::UserRole + 1, titleRole, aliasRole, pictureRole };
    // What a row shows: {title, alias, picture}.
    using Content = std::function<QVariantMap(const MenuBarItem&)>;

    explicit SearchRowModel(Content content);

    // The new results. With `itemsChanged` every row is made again, as a new item list may change any row's
    // texts or picture.
    void setResults(const std::vector<MenuBarItem>& results, bool itemsChanged);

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

    Content content_;
    std::vector<Row> rows_;
};

}  // namespace zorvel
