#include "ZorvelUI/Search/SearchRowModel.hpp"

#include <algorithm>

namespace zorvel {

SearchRowModel::SearchRowModel(Content content) : content_(std::move(content)) {}

int SearchRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> SearchRowModel::roleNames() const {
    return {{keyRole, "key"}, {titleRole, "title"}, {aliasRole, "alias"}, {pictureRole, "picture"}};
}

const QVariantMap& SearchRowModel::contentOf(const Row& row) const {
    if (row.content.isEmpty() && content_) row.content = content_(row.item);
    return row.content;
}

QVariant SearchRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case keyRole: return QString::fromStdString(row.key);
        case titleRole: return contentOf(row).value("title");
        case aliasRole: return contentOf(row).value("alias");
        case pictureRole: return contentOf(row).value("picture");
        default: return {};
    }
}

void SearchRowModel::setResults(const std::vector<MenuBarItem>& results, bool itemsChanged) {
    std::vector<std::string> keys;
    keys.reserve(results.size());
    for (const auto& item : results) keys.push_back(item.id.stableKey());
    const std::size_t kept = std::min(rows_.size(), results.size());
    if (rows_.size() > kept) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(rows_.size()) - 1);
        rows_.resize(kept);
        endRemoveRows();
    }
    // The rows whose result differs take it, a run of them at a time.
    const auto differs = [&](std::size_t at) { return itemsChanged || rows_[at].key != keys[at]; };
    for (std::size_t first = 0; first < kept;) {
        if (!differs(first)) {
            ++first;
            continue;
        }
        std::size_t end = first;
        for (; end < kept && differs(end); ++end) rows_[end] = {results[end], keys[end], {}};
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(end) - 1));
        first = end;
    }
    if (results.size() > kept) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(results.size()) - 1);
        for (std::size_t at = kept; at < results.size(); ++at) rows_.push_back({results[at], keys[at], {}});
        endInsertRows();
    }
}

}  // namespace zorvel
