#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

#include "Runtime/Uuid.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Settings/ProfileRows.hpp"

namespace zorvel {

// The Profiles pane: the name field that saves the current lanes, and the list of saved profiles with
// their switch, hot key, look, rename and delete. What the pane is doing (a name typed, a row in rename
// mode, a delete being confirmed) starts over each time the pane appears. Main loop only.
class ProfilesPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY savedAtChanged)
    Q_PROPERTY(QString newName READ newName WRITE setNewName NOTIFY newNameChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY newNameChanged)
    Q_PROPERTY(QString kicker READ kicker NOTIFY rowsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList emptyText READ emptyText CONSTANT)
    Q_PROPERTY(ProfileRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY renameTextChanged)

public:
    explicit ProfilesPresenter(std::shared_ptr<AppModel> model);

    QVariant savedAt() const;
    QString newName() const { return newName_; }
    void setNewName(const QString& name);
    // Whether the name holds more than white space.
    bool canSave() const;
    // "No Profiles Yet", "1 Profile", "3 Profiles".
    QString kicker() const;
    bool empty() const { return model_->profiles().profiles.empty(); }
    // The empty list's text, with its link to the Menu Bar Layout pane: [{text}, {text, url}, {text}].
    QVariantList emptyText() const;
    ProfileRows* rows() { return &rows_; }
    QString renameText() const { return renameText_; }
    void setRenameText(const QString& text);

    // "2 shown · 1 hidden · 0 always hidden", and " · keeps its look" when it does.
    static QString summary(const Profile& profile);

    Q_INVOKABLE void appeared();
    // Saves the current lanes under the name without its surrounding white space; nothing for a blank name.
    Q_INVOKABLE void save();
    Q_INVOKABLE void switchTo(const QString& id);
    Q_INVOKABLE void replaceWithCurrentLayout(const QString& id);
    Q_INVOKABLE void toggleRemembersLook(const QString& id);
    Q_INVOKABLE void startRename(const QString& id);
    // Return in the rename field: the name as typed, unless it is blank, which keeps the old one.
    Q_INVOKABLE void commitRename();
    // Escape in the rename field.
    Q_INVOKABLE void cancelRename();
    Q_INVOKABLE void askDelete(const QString& id);
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE QString shortcutRefusal(const QString& id, const QVariant& shortcut) const;
    Q_INVOKABLE void recordShortcut(const QString& id, const QVariant& shortcut);

signals:
    void savedAtChanged();
    void newNameChanged();
    void rowsChanged();
    void renameTextChanged();

private:
    void refreshRows();
    void setRenaming(std::optional<rt::Uuid> id);

    std::shared_ptr<AppModel> model_;
    ProfileRows rows_;
    QString newName_;
    std::optional<rt::Uuid> renaming_;
    QString renameText_;
    std::optional<rt::Uuid> confirmingDelete_;
};

}  // namespace zorvel
