#include "ZorvelUI/Search/SearchPanePresenter.hpp"

#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/AliasSuggestion.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"
#include "ZorvelUI/Search/ItemPicture.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

SearchPanePresenter::SearchPanePresenter(std::shared_ptr<AppModel> model) : model_(std::move(model)) {
    for (auto signal : {&AppModel::itemsChanged, &AppModel::settingsChanged, &AppModel::shortcutProblemsChanged,
                        &AppModel::lastSavedAtChanged})
        connect(model_.get(), signal, this, &SearchPanePresenter::modelChanged);
    modelChanged();
}

void SearchPanePresenter::modelChanged() {
    QStringList keys;
    for (const auto& item : listed()) keys.push_back(text(item.id.stableKey()));
    if (keys != rowKeys_) {
        rowKeys_ = keys;
        emit rowKeysChanged();
    }
    emit changed();
}

QVariant SearchPanePresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

QVariant SearchPanePresenter::searchShortcut() const { return qtvalues::shortcut(model_->settings().searchShortcut); }

QString SearchPanePresenter::searchShortcutProblem() const {
    return qtvalues::optionalText(model_->shortcutProblem("search"));
}

std::vector<MenuBarItem> SearchPanePresenter::listed() const {
    std::vector<MenuBarItem> items;
    std::ranges::copy_if(model_->items(), std::back_inserter(items), [](const MenuBarItem& item) { return !item.isDormant; });
    return items;
}

std::optional<MenuBarItem> SearchPanePresenter::listedItem(const QString& key) const {
    const auto wanted = qtvalues::utf8(key);
    for (auto& item : listed())
        if (item.id.stableKey() == wanted) return item;
    return std::nullopt;
}

std::vector<AliasRow> SearchPanePresenter::rows() const {
    const auto items = listed();
    std::vector<AliasSuggestion::NamedItem> named;
    for (const auto& item : items) named.push_back({item, ItemChipContent::displayName(item)});
    const auto suggestions = AliasSuggestion::unique(named);

    std::vector<AliasRow> rows;
    for (const auto& [item, name] : named) {
        const auto key = item.id.stableKey();
        AliasRow row{item, name, model_->alias(item).value_or(""), noSuggestionPrompt, false, model_->itemHotkey(item), ""};
        if (auto found = suggestions.find(key); found != suggestions.end()) {
            row.prompt = found->second;
            row.acceptsPrompt = true;
        }
        row.hotkeyProblem = model_->shortcutProblem(AppModel::itemShortcutRole(key)).value_or("");
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariantList SearchPanePresenter::rowList() const {
    QVariantList list;
    for (const auto& row : rows())
        list.push_back(QVariantMap{{"key", text(row.item.id.stableKey())},
                                   {"title", text(row.title)},
                                   {"aliasTitle", text("Alias for " + unicode::isolated(row.title))},
                                   {"alias", text(row.alias)},
                                   {"prompt", text(row.prompt)},
                                   {"acceptsPrompt", row.acceptsPrompt},
                                   {"hotkey", qtvalues::shortcut(row.hotkey)},
                                   {"hotkeyProblem", text(row.hotkeyProblem)},
                                   {"icon", ItemPicture::menuIcon(row.item)}});
    return list;
}

QVariantList SearchPanePresenter::emptyText() const {
    if (!listed().empty()) return {};
    return {QVariantMap{{"text", text("Menu bar items show here once Zorvel is on under " +
                                      model_->accessibilityPaneName() + ". ")}},
            QVariantMap{{"text", "Menu Bar Layout"}, {"url", "zorvel://settings/arrange"}},
            QVariantMap{{"text", " says how to turn it on."}}};
}

void SearchPanePresenter::appeared() { model_->refresh(); }

void SearchPanePresenter::setAlias(const QString& key, const QString& alias) {
    if (auto item = listedItem(key)) model_->setAlias(qtvalues::utf8(alias), *item);
}

QString SearchPanePresenter::searchShortcutRefusal(const QVariant& shortcut) const {
    auto keys = qtvalues::shortcut(shortcut);
    return keys ? qtvalues::optionalText(model_->shortcutRefusal(*keys, "search")) : QString();
}

void SearchPanePresenter::recordSearchShortcut(const QVariant& shortcut) {
    model_->setSearchShortcut(qtvalues::shortcut(shortcut));
}

QString SearchPanePresenter::itemHotkeyRefusal(const QString& key, const QVariant& shortcut) const {
    auto keys = qtvalues::shortcut(shortcut);
    if (!keys) return {};
    return qtvalues::optionalText(model_->shortcutRefusal(*keys, AppModel::itemShortcutRole(qtvalues::utf8(key))));
}

void SearchPanePresenter::recordItemHotkey(const QString& key, const QVariant& shortcut) {
    if (auto item = listedItem(key)) model_->setItemHotkey(qtvalues::shortcut(shortcut), *item);
}

}  // namespace zorvel
