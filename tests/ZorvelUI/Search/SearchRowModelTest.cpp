#include "ZorvelUI/Search/SearchRowModel.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ZorvelUI/Support/SimulatedModel.hpp"

namespace zorvel {
namespace {

// Rows written as letters: "abc" is the items a, b and c in that order.
std::vector<MenuBarItem> itemsOf(const std::string& letters, const std::string& appPrefix = "app-") {
    std::vector<MenuBarItem> items;
    for (char letter : letters) {
        auto item = testsupport::barItem(std::string("com.") + letter, Section::hidden);
        item.appName = appPrefix + letter;
        items.push_back(item);
    }
    return items;
}

// What a view that follows the model's signals holds: the rows' titles, and the rows it was told changed.
struct FollowingView {
    explicit FollowingView(SearchRowModel& model) : model(model) {
        for (int row = 0; row < model.rowCount(); ++row) titles.push_back(titleAt(row));
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             titles.erase(titles.begin() + first, titles.begin() + last + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 titles.insert(titles.begin() + row, titleAt(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& top, const QModelIndex& bottom) {
                             for (int row = top.row(); row <= bottom.row(); ++row) {
                                 titles[static_cast<std::size_t>(row)] = titleAt(row);
                                 changed.insert(row);
                             }
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] { ++unexpected; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++unexpected; });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { ++unexpected; });
    }
    std::string titleAt(int row) const {
        return model.data(model.index(row), SearchRowModel::titleRole).toString().toStdString();
    }

    SearchRowModel& model;
    std::vector<std::string> titles;
    std::set<int> changed;
    int unexpected = 0;
};

struct Edit {
    std::string before, after;
    bool itemsChanged;
    std::set<int> changedRows;  // the rows whose drawn content is made again
};

// A new result list leaves the rows as a rebuild from it would, and makes again only the rows whose result
// differs: a view that follows the signals shows the new results in order, and no row moves.
TEST(SearchRowModel, ANewResultListLeavesTheRowsAsARebuildWouldAndChangesOnlyTheRowsThatDiffer) {
    const std::vector<Edit> edits{
        {"", "abc", false, {}},
        {"abc", "", false, {}},
        {"abcdef", "abcdef", false, {}},
        {"abcdef", "ace", false, {1, 2}},                 // narrowed: the rows close up from the top
        {"ace", "abcdef", false, {1, 2}},                 // widened again
        {"abcdef", "abcd", false, {}},                    // cut at the end only
        {"abc", "xabc", false, {0, 1, 2}},                // one new at the top
        {"abcdef", "fedcba", false, {0, 1, 2, 3, 4, 5}},  // the order turned round
        {"abcdef", "abXdeY", false, {2, 5}},
        {"abc", "abc", true, {0, 1, 2}},  // a new item list makes every row again
        {"abcd", "ab", true, {0, 1}},
    };
    for (const auto& edit : edits) {
        SearchRowModel rows([](const MenuBarItem& item) {
            return QVariantMap{{"title", QString::fromStdString(item.appName)}};
        });
        rows.setResults(itemsOf(edit.before, "old-"), false);
        FollowingView view(rows);
        rows.setResults(itemsOf(edit.after), edit.itemsChanged);

        // As rebuilt from the new results, but for the rows that kept their result, which keep what they
        // drew.
        std::vector<std::string> expected;
        for (std::size_t row = 0; row < edit.after.size(); ++row) {
            const bool kept =
                !edit.itemsChanged && row < edit.before.size() && edit.before[row] == edit.after[row];
            expected.push_back((kept ? "old-" : "app-") + std::string(1, edit.after[row]));
        }
        const auto label = edit.before + " -> " + edit.after + (edit.itemsChanged ? " (new items)" : "");
        EXPECT_EQ(view.titles, expected) << label;
        std::vector<std::string> inModel;
        for (int row = 0; row < rows.rowCount(); ++row) inModel.push_back(view.titleAt(row));
        EXPECT_EQ(inModel, expected) << label;
        EXPECT_EQ(view.changed, edit.changedRows) << label;
        EXPECT_EQ(view.unexpected, 0) << label;
    }
}

}  // namespace
}  // namespace zorvel
