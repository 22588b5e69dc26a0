#include "ZorvelUI/Search/SearchRowModel.hpp"

#include <algorithm>
#include <unordered_set>

namespace zorvel {

namespace {

// Beyond this many rows out of order the view is rebuilt: its few drawn delegates cost less than a move each.
constexpr std::size_t mostMoves = 16;

std::vector<std::string> keysOf(const std::vector<MenuBarItem>& items) {
    std::vector<std::string> keys;
    keys.reserve(items.size());
    for (const auto& item : items) keys.push_back(item.id.stableKey());
    return keys;
}

bool unique(const std::vector<std::string>& keys) {
    return std::unordered_set<std::string>(keys.begin(), keys.end()).size() == keys.size();
}

}  // namespace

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

void SearchRowModel::removeGone(const std::vector<std::string>& keys) {
    const std::unordered_set<std::string> wanted(keys.begin(), keys.end());
    for (std::size_t end = rows_.size(); end > 0;) {
        if (wanted.contains(rows_[end - 1].key)) {
            --end;
            continue;
        }
        std::size_t first = end - 1;
        while (first > 0 && !wanted.contains(rows_[first - 1].key)) --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(end - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = first;
    }
}

bool SearchRowModel::fewMoves(const std::vector<std::string>& keys) const {
    // The rows that stay, in their new order; each one that does not follow the one before it moves.
    std::unordered_set<std::string> kept;
    for (const auto& row : rows_) kept.insert(row.key);
    std::size_t next = 0, moves = 0;
    for (const auto& key : keys) {
        if (!kept.contains(key)) continue;
        if (next < rows_.size() && rows_[next].key == key)
            ++next;
        else if (++moves > mostMoves)
            return false;
    }
    return true;
}

void SearchRowModel::setResults(const std::vector<MenuBarItem>& results, bool itemsChanged) {
    const auto keys = keysOf(results);
    if (!unique(keys) || !fewMoves(keys)) {
        beginResetModel();
        rows_.clear();
        for (std::size_t i = 0; i < results.size(); ++i) rows_.push_back({results[i], keys[i], {}});
        endResetModel();
        ++resets_;
        return;
    }
    removeGone(keys);
    std::unordered_set<std::string> staying;
    for (const auto& row : rows_) staying.insert(row.key);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        if (at >= rows_.size() || rows_[at].key != keys[at]) {
            if (!staying.contains(keys[at])) {
                // A run of new rows goes in together.
                std::size_t end = at + 1;
                while (end < keys.size() && !staying.contains(keys[end])) ++end;
                beginInsertRows({}, static_cast<int>(at), static_cast<int>(end - 1));
                std::vector<Row> added;
                for (std::size_t i = at; i < end; ++i) added.push_back({results[i], keys[i], {}});
                rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
                endInsertRows();
                at = end - 1;
                continue;
            }
            // A row that stays, further down: it comes up to here.
            const auto found = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(at), rows_.end(),
                                            [&](const Row& row) { return row.key == keys[at]; });
            const int from = static_cast<int>(found - rows_.begin());
            beginMoveRows({}, from, from, {}, static_cast<int>(at));
            std::rotate(rows_.begin() + static_cast<std::ptrdiff_t>(at), found, found + 1);
            endMoveRows();
        }
        if (itemsChanged) {
            rows_[at].item = results[at];
            rows_[at].content.clear();
        }
    }
    // A new item list may change any row's texts or picture.
    if (itemsChanged && !rows_.empty()) emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
}

}  // namespace zorvel
