#include "ZorvelUI/Triggers/RuleBuilder.hpp"

#include <QPointer>

#include <algorithm>

#include "ZorvelUI/ItemImageUrl.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/KnownNetworks.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Triggers/RuleChoices.hpp"
#include "ZorvelUI/Triggers/RuleStatus.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace zorvel {

using qtvalues::text;
using qtvalues::utf8;

namespace {

QVariantMap option(const QString& value, const std::string& label) {
    return {{"value", value}, {"label", text(label)}};
}

QVariantMap option(const QString& value, const std::string& label, const QString& icon) {
    auto entry = option(value, label);
    entry["icon"] = icon;
    return entry;
}

}  // namespace

RuleBuilder::RuleBuilder(const TriggersPresenter& pane, std::optional<TriggerRule> existing,
                         std::optional<TriggerRule> seed)
    : pane_(pane),
      existing_(std::move(existing)),
      form_(RuleForm::seeded(seed ? &*seed : nullptr, pane.model().items(), pane.model().profiles())),
      order_(pane.services().calendar.locale) {
    connect(&pane_, &TriggersPresenter::contentChanged, this, &RuleBuilder::changed);
}

template <typename T>
void RuleBuilder::set(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    emit changed();
}

QVariantList RuleBuilder::conditionOptions() const {
    QVariantList options;
    for (auto kind : RuleForm::conditionKinds) options.push_back(option(text(RuleForm::rawValue(kind)), RuleForm::menuLabel(kind)));
    return options;
}

QVariantList RuleBuilder::actionOptions() const {
    QVariantList options;
    for (auto kind : RuleForm::actionKinds) options.push_back(option(text(RuleForm::rawValue(kind)), RuleForm::menuLabel(kind)));
    return options;
}

QVariantList RuleBuilder::laneOptions() const {
    QVariantList options;
    for (auto lane : allSections) options.push_back(option(text(rawValue(lane)), RuleWords::laneWord(lane)));
    return options;
}

QString RuleBuilder::sentence() const { return text(form_.sentence(pane_.scene())); }
QString RuleBuilder::suggestedName() const { return text(form_.suggestedName(pane_.scene().applicationName)); }
QString RuleBuilder::hint() const { return text(RuleForm::hint(form_.actionKind)); }

QString RuleBuilder::conditionKind() const { return text(RuleForm::rawValue(form_.conditionKind)); }
void RuleBuilder::setConditionKind(const QString& kind) {
    if (auto named = RuleForm::conditionKindNamed(utf8(kind))) set(form_.conditionKind, *named);
}

QString RuleBuilder::actionKind() const { return text(RuleForm::rawValue(form_.actionKind)); }
void RuleBuilder::setActionKind(const QString& kind) {
    if (auto named = RuleForm::actionKindNamed(utf8(kind))) set(form_.actionKind, *named);
}

void RuleBuilder::setBatteryPct(double percent) { set(form_.batteryPct, percent); }
QString RuleBuilder::percentText() const { return QString::number(form_.percent()) + "%"; }

QString RuleBuilder::ssid() const { return text(form_.ssid); }
void RuleBuilder::setSsid(const QString& ssid) { set(form_.ssid, utf8(ssid)); }

QVariantList RuleBuilder::networkOptions() const {
    const auto& model = pane_.model();
    const auto& wifi = model.ruleServices().monitors.wifi;
    const auto& current = model.automationContext().currentSSID;
    auto choices = RuleChoices::networks(wifi ? KnownNetworks::all(*wifi) : std::vector<std::string>{}, current);
    QVariantList options;
    for (const auto& entry : RuleChoices::networkOptions(std::move(choices), form_.ssid, current))
        options.push_back(option(text(entry.value), entry.label));
    return options;
}

bool RuleBuilder::offersNetworks() const { return !networkOptions().isEmpty(); }

bool RuleBuilder::needsLocation() const { return !pane_.permissions().current().locationGranted(); }
QString RuleBuilder::locationButton() const {
    return text(RuleStatus::fixFor(RuleStatus::Gate::location, pane_.permissions().current()).label);
}
bool RuleBuilder::needsFocus() const { return !pane_.permissions().current().focusGranted(); }
QString RuleBuilder::focusButton() const {
    return text(RuleStatus::fixFor(RuleStatus::Gate::focus, pane_.permissions().current()).label);
}
bool RuleBuilder::needsNotifications() const { return !pane_.permissions().current().notificationsAllowed; }

QString RuleBuilder::bundleID() const { return text(form_.bundleID); }
void RuleBuilder::setBundleID(const QString& bundleID) { set(form_.bundleID, utf8(bundleID)); }

QVariantList RuleBuilder::appOptions() const {
    const auto& model = pane_.model();
    const auto& workspace = model.ruleServices().monitors.workspace;
    QVariantList options;
    if (!workspace) return options;
    for (const auto& app : RuleChoices::apps(*workspace, model.workspaceIcons().get(), form_.bundleID, order_))
        options.push_back(app.icon ? option(text(app.bundleID), app.name, ItemImageUrl::of("app", app.bundleID))
                                   : option(text(app.bundleID), app.name));
    return options;
}

QString RuleBuilder::itemKey() const { return form_.itemID ? text(form_.itemID->stableKey()) : QString(); }
void RuleBuilder::setItemKey(const QString& key) {
    const auto& items = pane_.model().items();
    auto found = std::ranges::find(items, utf8(key), [](const MenuBarItem& item) { return item.id.stableKey(); });
    set(form_.itemID, found != items.end() ? std::optional(found->id) : std::nullopt);
}

QVariantList RuleBuilder::itemOptions() const {
    QVariantList options;
    for (const auto& item : RuleChoices::items(pane_.model().items(), order_))
        options.push_back(item.appIcon ? option(text(item.id.stableKey()), RuleWords::itemLabel(item),
                                                ItemImageUrl::of("icon", item.id.stableKey()))
                                       : option(text(item.id.stableKey()), RuleWords::itemLabel(item)));
    return options;
}

QString RuleBuilder::lane() const { return text(rawValue(form_.lane)); }
void RuleBuilder::setLane(const QString& lane) {
    if (auto section = sectionFromRawValue(utf8(lane))) set(form_.lane, *section);
}

QString RuleBuilder::profileId() const { return form_.profileID ? text(form_.profileID->string()) : QString(); }
void RuleBuilder::setProfileId(const QString& id) { set(form_.profileID, rt::Uuid::parse(utf8(id))); }

QVariantList RuleBuilder::profileOptions() const {
    QVariantList options;
    for (const auto& profile : pane_.model().profiles().profiles)
        options.push_back(option(text(profile.id.string()), profile.name));
    return options;
}

QString RuleBuilder::message() const { return text(form_.message); }
void RuleBuilder::setMessage(const QString& message) { set(form_.message, utf8(message)); }
QString RuleBuilder::name() const { return text(form_.name); }
void RuleBuilder::setName(const QString& name) { set(form_.name, utf8(name)); }

void RuleBuilder::setFormHeight(double height) { set(formHeight_, height); }

double RuleBuilder::scrollHeight() const {
    const auto& screen = pane_.services().screenVisibleHeight;
    return RuleForm::scrollHeight(formHeight_, screen ? screen() : std::nullopt);
}

// Return can reach both the field and the save button: the sheet ends once.
void RuleBuilder::save() {
    if (ended_) return;
    auto rule = form_.finished(existing_ ? &*existing_ : nullptr, pane_.scene().applicationName);
    if (!rule) return;
    ended_ = true;
    if (onSave) onSave(existing_, *rule);
    emit closeRequested();
}

void RuleBuilder::cancel() {
    ended_ = true;
    emit closeRequested();
}

void RuleBuilder::chooseOtherApp() {
    const auto& services = pane_.services();
    if (!services.chooseApplication) return;
    services.chooseApplication([self = QPointer(this), read = services.bundleIdentifier](std::filesystem::path bundle) {
        if (!self || !read) return;
        if (auto identifier = read(bundle); identifier && !identifier->empty()) self->set(self->form_.bundleID, *identifier);
    });
}

void RuleBuilder::requestLocation() { pane_.permissions().location().request(); }
void RuleBuilder::requestFocus() { pane_.permissions().focus().request(); }
void RuleBuilder::requestNotifications() { pane_.permissions().notifier().request(); }

void RuleBuilder::openPane(const QString& pane) {
    ended_ = true;
    emit closeRequested();
    pane_.model().setPendingSettingsPane(utf8(pane));
}

}  // namespace zorvel
