#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// One item's row of the Search pane.
struct AliasRow {
    MenuBarItem item;
    std::string title;             // the item's title, else its application's name
    std::string alias;             // stored, as typed; empty without one
    std::string prompt;            // the suggested alias, else "e.g. cal"
    bool acceptsPrompt = false;    // Right Arrow in the empty field takes the suggestion
    std::optional<KeyShortcut> hotkey;
    std::string hotkeyProblem;     // when the system refused to register it
};

// The Search pane: the search shortcut, and an alias field and hot key for each item in the bar (dormant
// items get no row; their stored alias and hot key stay). It keeps nothing of its own: every read goes to the
// model and every change through it. Main loop only.
class SearchPanePresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY changed)
    Q_PROPERTY(QVariant searchShortcut READ searchShortcut NOTIFY changed)
    Q_PROPERTY(QString searchShortcutProblem READ searchShortcutProblem NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY changed)
    // The rows' keys, told only when they change, so a view's rows (and a field being typed in) stay.
    Q_PROPERTY(QStringList rowKeys READ rowKeys NOTIFY rowKeysChanged)
    // Shown in the aliases card while no item is listed, with its link to the Menu Bar Layout pane.
    Q_PROPERTY(QVariantList emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString note READ noteText CONSTANT)

public:
    static constexpr const char* noSuggestionPrompt = "e.g. cal";
    static constexpr const char* note =
        "An alias is another name search matches. The name shown in each box already works; type your own to "
        "replace it. A hotkey opens the item from any app.";

    explicit SearchPanePresenter(std::shared_ptr<AppModel> model);

    QString noteText() const { return QString::fromUtf8(note); }
    QVariant savedAt() const;
    QVariant searchShortcut() const;
    QString searchShortcutProblem() const;
    std::vector<AliasRow> rows() const;
    QVariantList rowList() const;
    QStringList rowKeys() const { return rowKeys_; }
    // Prose parts ({text} or {text, url}); empty while items are listed.
    QVariantList emptyText() const;

    // The pane came on screen: the bar is scanned again so the list is current.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void setAlias(const QString& key, const QString& alias);
    Q_INVOKABLE QString searchShortcutRefusal(const QVariant& shortcut) const;
    Q_INVOKABLE void recordSearchShortcut(const QVariant& shortcut);
    Q_INVOKABLE QString itemHotkeyRefusal(const QString& key, const QVariant& shortcut) const;
    Q_INVOKABLE void recordItemHotkey(const QString& key, const QVariant& shortcut);

signals:
    void changed();
    void rowKeysChanged();

private:
    void modelChanged();

    std::vector<MenuBarItem> listed() const;
    std::optional<MenuBarItem> listedItem(const QString& key) const;

    std::shared_ptr<AppModel> model_;
    QStringList rowKeys_;
};

}  // namespace zorvel
