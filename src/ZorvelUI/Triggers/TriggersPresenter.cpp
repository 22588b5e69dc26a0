#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

#include <QPointer>

#include <algorithm>

#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/KnownNetworks.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Triggers/ApplicationNames.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"
#include "ZorvelUI/Triggers/RuleStatus.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"
#include "ZorvelUI/Triggers/TriggerExamples.hpp"
#include "ZorvelUI/Triggers/TriggersView.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

std::optional<rt::Uuid> uuid(const QString& id) { return rt::Uuid::parse(qtvalues::utf8(id)); }

std::optional<std::string> likelyHotspot(const AppModel& model) {
    const auto& wifi = model.ruleServices().monitors.wifi;
    return wifi ? KnownNetworks::likelyHotspot(*wifi) : std::nullopt;
}

}  // namespace

TriggersPresenter::TriggersPresenter(std::shared_ptr<AppModel> model, TriggersPaneServices services)
    : model_(std::move(model)),
      services_(std::move(services)),
      permissions_(model_->ruleServices().notifier, model_->ruleServices().locationGate,
                   model_->ruleServices().monitors.focusGate) {
    auto* m = model_.get();
    for (auto signal : {&AppModel::triggersChanged, &AppModel::automationContextChanged, &AppModel::itemsChanged,
                        &AppModel::profilesChanged, &AppModel::activeTriggerRuleIDsChanged,
                        &AppModel::suspendedTriggerRuleIDsChanged, &AppModel::triggerFiredAtChanged,
                        &AppModel::triggerNoticeChanged})
        connect(m, signal, this, &TriggersPresenter::recompute);
    connect(m, &AppModel::lastSavedAtChanged, this, &TriggersPresenter::savedAtChanged);
    connect(&permissions_, &PermissionBridge::changed, this, &TriggersPresenter::recompute);
    if (services_.application)
        becameActive_ = services_.application->onDidBecomeActive([self = QPointer(this)] {
            if (!self) return;
            self->permissions_.notifier().refresh();
            self->permissions_.focus().refresh();
        });
    recompute();
}

TriggersPresenter::~TriggersPresenter() = default;

QVariant TriggersPresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

RuleScene TriggersPresenter::scene() const {
    return RuleScene::of(*model_, permissions_.current(),
                         ApplicationNames::from(model_->ruleServices().monitors.workspace), services_.calendar);
}

QVariantList TriggersPresenter::examples() const {
    QVariantList list;
    for (const auto& example : TriggerExamples::all(std::nullopt))
        list.push_back(QVariantMap{{"title", text(example.title)}, {"why", text(example.why)}});
    return list;
}

void TriggersPresenter::recompute() {
    const auto scene = this->scene();
    const auto& permissions = scene.permissions;
    const auto& rules = model_->triggers().rules;
    const auto testLine = TriggersView::testLine(permissions, services_.calendar);

    std::vector<RuleRows::Row> rows;
    rows.reserve(rules.size());
    for (const auto& rule : rules) {
        const auto status = RuleStatus::of(rule, scene);
        const bool testable = TriggersView::canTest(rule, status, permissions);
        RuleRows::Row row;
        row.id = text(rule.id.string());
        row.name = text(rule.name);
        row.sentence = text(RuleWords::sentence(rule, scene));
        row.enabled = rule.isEnabled;
        row.tag = text(status.tag);
        row.active = status.state == RuleStatus::State::active;
        row.detail = text(status.detail);
        row.confirmingDelete = confirmingDelete_ == rule.id;
        if (status.fix)
            row.button = text(status.fix->label);
        else if (testable)
            row.button = "Send a Test";
        if (testable && testLine) {
            row.testLine = text(testLine->text);
            row.offersFocusSettings = testLine->offersFocusSettings;
        }
        rows.push_back(std::move(row));
    }
    rows_.set(std::move(rows));

    banners_.clear();
    for (const auto& banner : TriggersView::permissionBanners(rules, permissions))
        banners_.push_back(QVariantMap{{"symbol", text(banner.symbol)},
                                       {"title", text(banner.title)},
                                       {"text", text(banner.text)},
                                       {"button", text(banner.button)}});
    const auto line = TriggersView::readout(scene.context, permissions);
    readout_.clear();
    for (const auto& pill : line.pills)
        readout_.push_back(QVariantMap{{"text", text(pill.text)}, {"symbol", text(pill.symbol)}});
    asksForWifiName_ = line.asksForWifiName;
    const auto focus = TriggersView::focusRow(scene.context, permissions);
    focusRow_ = {{"granted", focus.granted}, {"text", text(focus.text)}, {"symbol", text(focus.symbol)}};
    kicker_ = text(TriggersView::kicker(rules.size()));
    notice_ = model_->triggerNotice() ? text(TriggersView::pausedText(*model_->triggerNotice())) : QString();
    emit contentChanged();
}

const TriggerRule* TriggersPresenter::rule(const QString& id) const {
    auto wanted = uuid(id);
    if (!wanted) return nullptr;
    const auto& rules = model_->triggers().rules;
    auto found = std::ranges::find(rules, *wanted, &TriggerRule::id);
    return found != rules.end() ? &*found : nullptr;
}

void TriggersPresenter::appeared() {
    confirmingDelete_.reset();
    closeBuilder();
    permissions_.notifier().refresh();
    recompute();
}

void TriggersPresenter::openBuilder(std::optional<TriggerRule> existing, std::optional<TriggerRule> seed) {
    if (builder_) closed_ = std::move(builder_);
    builder_ = std::make_unique<RuleBuilder>(*this, std::move(existing), std::move(seed));
    builder_->onSave = [this](const std::optional<TriggerRule>& existing, const TriggerRule& rule) {
        save(existing, rule);
    };
    connect(builder_.get(), &RuleBuilder::closeRequested, this, &TriggersPresenter::closeBuilder);
    emit builderChanged();
}

void TriggersPresenter::addRule() { openBuilder(std::nullopt, std::nullopt); }

void TriggersPresenter::edit(const QString& id) {
    if (auto found = rule(id)) openBuilder(*found, *found);
}

void TriggersPresenter::fillIn(int example) {
    auto examples = TriggerExamples::all(likelyHotspot(*model_));
    if (example < 0 || static_cast<std::size_t>(example) >= examples.size()) return;
    openBuilder(std::nullopt, examples[static_cast<std::size_t>(example)].rule);
}

void TriggersPresenter::closeBuilder() {
    if (!builder_) return;
    // The sheet may still be drawing from it, or be inside one of its calls: it is kept until the next one
    // closes.
    closed_ = std::move(builder_);
    emit builderChanged();
}

// Saving an edit of a rule that left the list meanwhile (a sync from another Mac) keeps the person's work:
// the rule comes back at the end rather than vanishing without a word.
void TriggersPresenter::save(const std::optional<TriggerRule>& existing, const TriggerRule& rule) {
    const auto& rules = model_->triggers().rules;
    if (existing && std::ranges::find(rules, rule.id, &TriggerRule::id) != rules.end())
        model_->updateTrigger(rule);
    else
        model_->addTrigger(rule);
}

void TriggersPresenter::askDelete(const QString& id) {
    confirmingDelete_ = uuid(id);
    recompute();
}

void TriggersPresenter::cancelDelete() {
    confirmingDelete_.reset();
    recompute();
}

void TriggersPresenter::confirmDelete() {
    auto id = confirmingDelete_;
    confirmingDelete_.reset();
    if (id) model_->deleteTrigger(*id);
    recompute();
}

void TriggersPresenter::setEnabled(const QString& id, bool enabled) {
    if (auto wanted = uuid(id)) model_->setTriggerEnabled(*wanted, enabled);
}

void TriggersPresenter::pressRowButton(const QString& id) {
    const auto* found = rule(id);
    if (!found) return;
    const auto scene = this->scene();
    const auto status = RuleStatus::of(*found, scene);
    if (status.fix) {
        switch (status.fix->gate) {
            case RuleStatus::Gate::notifications: permissions_.notifier().request(); break;
            case RuleStatus::Gate::location: permissions_.location().request(); break;
            case RuleStatus::Gate::focus: permissions_.focus().request(); break;
        }
        return;
    }
    if (TriggersView::canTest(*found, status, scene.permissions))
        permissions_.notifier().sendTest(TriggersView::testMessage(*found));
}

// GCC 12 takes the empty notice's string for uninitialised once the model's compare is inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void TriggersPresenter::dismissNotice() { model_->setTriggerNotice(std::nullopt); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void TriggersPresenter::pressBanner(int index) {
    const auto banners = TriggersView::permissionBanners(model_->triggers().rules, permissions_.current());
    if (index < 0 || static_cast<std::size_t>(index) >= banners.size()) return;
    switch (banners[static_cast<std::size_t>(index)].ask) {
        case TriggersView::Ask::notifications: permissions_.notifier().request(); break;
        case TriggersView::Ask::notificationSettings: permissions_.notifier().openNotificationSettings(); break;
        case TriggersView::Ask::location: permissions_.location().request(); break;
        case TriggersView::Ask::focus: permissions_.focus().request(); break;
    }
}

void TriggersPresenter::requestLocation() { permissions_.location().request(); }
void TriggersPresenter::requestFocus() { permissions_.focus().request(); }
void TriggersPresenter::openFocusSettings() { permissions_.notifier().openFocusSettings(); }

}  // namespace zorvel
