#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Search/ItemPicture.hpp"
#include "ZorvelUI/Search/SearchRowModel.hpp"

namespace zorvel {

// One result row of the search panel.
struct SearchRow {
    MenuBarItem item;
    std::string title;   // the item's title, else its application's name
    std::string alias;   // the alias the person stored; empty without one
    bool selected = false;
    std::optional<int> number;  // 1 to 9: Command and the number opens the row
};

// The search panel's content: the query, the highlighted row and the results with their keys. The results
// are the model's search for the query, worked out once per change of the query, the items or the settings;
// the rows the view draws change only where the results did. Holds the model weakly. Main loop only.
class SearchPanelPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int numberedRows READ numberedRowCount CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)

public:
    static constexpr int numberedRows = 9;

    struct Actions {
        // Opens the item (the panel goes away first).
        std::function<void(const MenuBarItem&)> activate;
        // Escape: the panel goes away.
        std::function<void()> escape;
        ItemPicture::BarColour barColour;
    };

    SearchPanelPresenter(std::weak_ptr<AppModel> model, Actions actions);

    QString query() const { return query_; }
    void setQuery(const QString& query);
    int selection() const { return selection_; }
    const std::vector<MenuBarItem>& results() const { return results_; }
    std::vector<SearchRow> rows() const;
    // The rows as the view lists them.
    SearchRowModel* rowModel() { return &rowModel_; }
    int numberedRowCount() const { return numberedRows; }
    // Shown in place of the list while there are no results; empty while there are.
    QString emptyText() const;
    // How often the results were worked out.
    int searches() const { return searches_; }

    // A fresh showing: empty query, first row.
    void reset();
    // The panel came on screen: the bar is scanned again so the list is current.
    Q_INVOKABLE void appeared();
    // A key pressed while the panel has the keyboard (Qt's key and modifiers); whether it was taken.
    Q_INVOKABLE bool pressKey(int qtKey, int qtModifiers);
    Q_INVOKABLE void move(int delta);
    // Return in the query field.
    Q_INVOKABLE void activateSelected();
    // A click on a row.
    Q_INVOKABLE void activateRow(int index);

signals:
    void queryChanged();
    void selectionChanged();
    void rowsChanged();

private:
    void search(bool itemsChanged);
    QVariantMap rowContent(const MenuBarItem& item) const;
    void setSelection(int selection);
    void open(std::size_t index);

    std::weak_ptr<AppModel> model_;
    Actions actions_;
    QString query_;
    int selection_ = 0;
    std::vector<MenuBarItem> results_;
    SearchRowModel rowModel_;
    int searches_ = 0;
};

}  // namespace zorvel
