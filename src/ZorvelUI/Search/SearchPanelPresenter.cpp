#include "ZorvelUI/Search/SearchPanelPresenter.hpp"

#include <algorithm>

#include "ZorvelUI/Design/KeyTranslation.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

SearchPanelPresenter::SearchPanelPresenter(std::weak_ptr<AppModel> model, Actions actions)
    : model_(std::move(model)),
      actions_(std::move(actions)),
      rowModel_([this](const MenuBarItem& item) { return rowContent(item); }) {
    if (auto shared = model_.lock()) {
        connect(shared.get(), &AppModel::itemsChanged, this, [this] { search(true); });
        connect(shared.get(), &AppModel::settingsChanged, this, [this] { search(true); });
    }
    search(true);
}

void SearchPanelPresenter::search(bool itemsChanged) {
    auto model = model_.lock();
    results_ = model ? model->searchResults(query_.toStdString()) : std::vector<MenuBarItem>{};
    ++searches_;
    rowModel_.setResults(results_, itemsChanged);
    emit rowsChanged();
}

QVariantMap SearchPanelPresenter::rowContent(const MenuBarItem& item) const {
    auto model = model_.lock();
    return {{"title", QString::fromStdString(ItemChipContent::displayName(item))},
            {"alias", QString::fromStdString(model ? model->alias(item).value_or("") : "")},
            {"picture", ItemPicture::describe(item, actions_.barColour)}};
}

void SearchPanelPresenter::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    emit queryChanged();
    search(false);
    setSelection(0);
}

void SearchPanelPresenter::setSelection(int selection) {
    if (selection == selection_) return;
    selection_ = selection;
    emit selectionChanged();
}

void SearchPanelPresenter::reset() {
    setQuery({});
    setSelection(0);
}

void SearchPanelPresenter::appeared() {
    if (auto model = model_.lock()) model->refresh();
}

std::vector<SearchRow> SearchPanelPresenter::rows() const {
    auto model = model_.lock();
    std::vector<SearchRow> rows;
    for (std::size_t index = 0; index < results_.size(); ++index) {
        const auto& item = results_[index];
        SearchRow row{item, ItemChipContent::displayName(item), {}, static_cast<int>(index) == selection_, {}};
        if (model) row.alias = model->alias(item).value_or("");
        if (index < numberedRows) row.number = static_cast<int>(index) + 1;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString SearchPanelPresenter::emptyText() const {
    if (!results_.empty()) return {};
    if (query_.isEmpty()) return QStringLiteral("Type part of an item's name");
    return QStringLiteral("No items match \u201C") + qtvalues::isolated(query_) + QStringLiteral("\u201D");
}

bool SearchPanelPresenter::pressKey(int qtKey, int qtModifiers) {
    switch (qtKey) {
        case Qt::Key_Down: move(1); return true;
        case Qt::Key_Up: move(-1); return true;
        case Qt::Key_Escape:
            if (actions_.escape) actions_.escape();
            return true;
        default: break;
    }
    using namespace platform::eventFlags;
    const auto flags = design::KeyTranslation::flagsOf(Qt::KeyboardModifiers(qtModifiers));
    if ((flags & (shift | control | alternate | command)) != command) return false;
    if (qtKey < Qt::Key_1 || qtKey > Qt::Key_9) return false;
    const auto n = static_cast<std::size_t>(qtKey - Qt::Key_0);
    if (n > results_.size()) return false;
    open(n - 1);
    return true;
}

void SearchPanelPresenter::move(int delta) {
    if (results_.empty()) return;
    const int last = static_cast<int>(results_.size()) - 1;
    setSelection(std::clamp(selection_ + delta, 0, last));
}

void SearchPanelPresenter::activateSelected() {
    if (selection_ >= 0 && static_cast<std::size_t>(selection_) < results_.size())
        open(static_cast<std::size_t>(selection_));
}

void SearchPanelPresenter::activateRow(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < results_.size()) open(static_cast<std::size_t>(index));
}

void SearchPanelPresenter::open(std::size_t index) {
    auto item = results_[index];  // the action may change the results
    if (actions_.activate) actions_.activate(item);
}

}  // namespace zorvel
