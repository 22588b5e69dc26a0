#include "ZorvelUI/Settings/ProfilesPresenter.hpp"

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

std::optional<rt::Uuid> uuid(const QString& id) { return rt::Uuid::parse(qtvalues::utf8(id)); }

bool isBlank(const QString& name) {
    return unicode::trimmed(qtvalues::utf8(name), unicode::Trim::whitespaceAndNewlines).empty();
}

}  // namespace

ProfilesPresenter::ProfilesPresenter(std::shared_ptr<AppModel> model) : model_(std::move(model)) {
    connect(model_.get(), &AppModel::lastSavedAtChanged, this, &ProfilesPresenter::savedAtChanged);
    connect(model_.get(), &AppModel::profilesChanged, this, &ProfilesPresenter::refreshRows);
    connect(model_.get(), &AppModel::shortcutProblemsChanged, this, &ProfilesPresenter::refreshRows);
    refreshRows();
}

QVariant ProfilesPresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

void ProfilesPresenter::setNewName(const QString& name) {
    if (name == newName_) return;
    newName_ = name;
    emit newNameChanged();
}

bool ProfilesPresenter::canSave() const { return !isBlank(newName_); }

QString ProfilesPresenter::kicker() const {
    const auto count = model_->profiles().profiles.size();
    if (count == 0) return "No Profiles Yet";
    return QString::number(count) + (count == 1 ? " Profile" : " Profiles");
}

QVariantList ProfilesPresenter::emptyText() const {
    return {QVariantMap{{"text", "Arrange your bar in "}},
            QVariantMap{{"text", "Menu Bar Layout"}, {"url", "zorvel://settings/arrange"}},
            QVariantMap{{"text", ", then save it here."}}};
}

void ProfilesPresenter::setRenameText(const QString& text) {
    if (text == renameText_) return;
    renameText_ = text;
    emit renameTextChanged();
}

QString ProfilesPresenter::summary(const Profile& profile) {
    auto count = [&](Section lane) { return QString::number(profile.layout.ids(lane).size()); };
    QString line = count(Section::shown) + " shown \u00B7 " + count(Section::hidden) + " hidden \u00B7 " +
                   count(Section::alwaysHidden) + " always hidden";
    if (profile.appearance) line += " \u00B7 keeps its look";
    return line;
}

void ProfilesPresenter::appeared() {
    setNewName({});
    setRenameText({});
    renaming_.reset();
    confirmingDelete_.reset();
    refreshRows();
}

void ProfilesPresenter::save() {
    if (!canSave()) return;
    model_->saveProfileFromCurrent(unicode::trimmed(qtvalues::utf8(newName_), unicode::Trim::whitespaceAndNewlines));
    setNewName({});
}

void ProfilesPresenter::switchTo(const QString& id) {
    if (auto profile = uuid(id)) model_->switchToProfile(*profile);
}

void ProfilesPresenter::replaceWithCurrentLayout(const QString& id) {
    if (auto profile = uuid(id)) model_->updateProfileFromCurrent(*profile);
}

void ProfilesPresenter::toggleRemembersLook(const QString& id) {
    auto profile = uuid(id);
    if (!profile) return;
    for (const auto& entry : model_->profiles().profiles)
        if (entry.id == *profile) return model_->setProfileRemembersLook(!entry.appearance, *profile);
}

void ProfilesPresenter::startRename(const QString& id) {
    auto profile = uuid(id);
    if (!profile) return;
    for (const auto& entry : model_->profiles().profiles)
        if (entry.id == *profile) setRenameText(text(entry.name));
    setRenaming(profile);
}

void ProfilesPresenter::commitRename() {
    if (!renaming_) return;
    const auto id = *renaming_;
    setRenaming(std::nullopt);
    // A profile always has a name to show in menus and questions.
    if (!isBlank(renameText_)) model_->renameProfile(id, qtvalues::utf8(renameText_));
}

void ProfilesPresenter::cancelRename() { setRenaming(std::nullopt); }

void ProfilesPresenter::askDelete(const QString& id) {
    confirmingDelete_ = uuid(id);
    refreshRows();
}

void ProfilesPresenter::cancelDelete() {
    confirmingDelete_.reset();
    refreshRows();
}

void ProfilesPresenter::confirmDelete() {
    auto id = confirmingDelete_;
    confirmingDelete_.reset();
    refreshRows();
    if (id) model_->deleteProfile(*id);
}

QString ProfilesPresenter::shortcutRefusal(const QString& id, const QVariant& shortcut) const {
    auto profile = uuid(id);
    auto keys = qtvalues::shortcut(shortcut);
    if (!profile || !keys) return {};
    return qtvalues::optionalText(model_->shortcutRefusal(*keys, AppModel::profileShortcutRole(*profile)));
}

void ProfilesPresenter::recordShortcut(const QString& id, const QVariant& shortcut) {
    if (auto profile = uuid(id)) model_->setProfileShortcut(qtvalues::shortcut(shortcut), *profile);
}

void ProfilesPresenter::setRenaming(std::optional<rt::Uuid> id) {
    renaming_ = id;
    refreshRows();
}

void ProfilesPresenter::refreshRows() {
    const auto& set = model_->profiles();
    const auto& problems = model_->shortcutProblems();
    std::vector<ProfileRows::Row> rows;
    for (const auto& profile : set.profiles) {
        rows.push_back({
            .id = text(profile.id.string()),
            .name = text(profile.name),
            .summary = summary(profile),
            .active = set.activeID == profile.id,
            .keepsLook = profile.appearance.has_value(),
            .shortcut = qtvalues::shortcut(profile.shortcut),
            .problem = problems.contains(AppModel::profileShortcutRole(profile.id))
                           ? text(AppModel::shortcutTakenByAnotherApp)
                           : QString(),
            .renaming = renaming_ == profile.id,
            .confirmingDelete = confirmingDelete_ == profile.id,
        });
    }
    rows_.set(std::move(rows));
    emit rowsChanged();
}

}  // namespace zorvel
