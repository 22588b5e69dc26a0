#include "ZorvelUI/Settings/SettingsPresenter.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Settings/PaneGuides.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

std::string rawValue(SettingsPane pane) { return std::string(SettingsPanes::info(pane).rawValue); }

}  // namespace

std::shared_ptr<SettingsPresenter> SettingsPresenter::make(std::shared_ptr<AppModel> model, rt::MainLoop& loop) {
    return std::shared_ptr<SettingsPresenter>(new SettingsPresenter(std::move(model), loop));
}

SettingsPresenter::SettingsPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop)
    : model_(std::move(model)), loop_(loop) {
    connect(model_.get(), &AppModel::pendingSettingsPaneChanged, this, &SettingsPresenter::consumePendingPane);
    connect(model_.get(), &AppModel::isImportingChanged, this, &SettingsPresenter::enabledChanged);
    // The welcome tour stands in front of Settings: a first visit's card, unseen, waits until it has gone.
    connect(model_.get(), &AppModel::welcomeShownChanged, this, [this] {
        if (model_->welcomeShown()) {
            firstVisitWait_.cancel();
            if (guidePane_ && !model_->hasSeenGuide(rawValue(*guidePane_))) setGuidePane(std::nullopt);
        } else if (shownNow_) {
            presentGuideIfFirstVisit();
        }
    });
    // The card tells the person's own click and shortcuts.
    connect(model_.get(), &AppModel::settingsChanged, this, [this] {
        if (guidePane_) emit guideChanged();
    });
}

QString SettingsPresenter::pane() const { return text(SettingsPanes::info(pane_).rawValue); }

QString SettingsPresenter::blurb() const { return text(SettingsPanes::info(pane_).blurb); }

QVariantList SettingsPresenter::rail() const {
    QVariantList rows;
    for (const auto& entry : SettingsPanes::all())
        rows << QVariantMap{{"pane", text(entry.rawValue)}, {"title", text(entry.title)}, {"symbol", text(entry.symbol)}};
    return rows;
}

QString SettingsPresenter::versionLine() const { return text(model_->versionLine()); }

QString SettingsPresenter::guidePane() const { return guidePane_ ? text(SettingsPanes::info(*guidePane_).rawValue) : QString(); }

QVariantMap SettingsPresenter::guide() const {
    if (!guidePane_) return {};
    const auto& info = SettingsPanes::info(*guidePane_);
    QVariantList steps;
    for (const auto& step : PaneGuides::steps(*guidePane_, model_->guideContext()))
        steps << QVariantMap{{"symbol", text(step.symbol)},
                             {"title", text(step.title)},
                             {"text", text(step.text)},
                             {"tint", text(step.tint)}};
    return {{"pane", text(info.rawValue)}, {"title", text(info.title)}, {"symbol", text(info.symbol)}, {"steps", steps}};
}

void SettingsPresenter::shown() {
    shownNow_ = true;
    consumePendingPane();
    mirrorPane();
    presentGuideIfFirstVisit();
}

void SettingsPresenter::hidden() {
    shownNow_ = false;
    firstVisitWait_.cancel();
}

void SettingsPresenter::choose(const QString& pane) {
    if (auto chosen = SettingsPanes::fromRawValue(qtvalues::utf8(pane))) setPane(*chosen);
}

bool SettingsPresenter::handleLink(const QString& url) {
    auto linked = SettingsPanes::paneOfLink(qtvalues::utf8(url));
    if (!linked) return false;
    setPane(*linked);
    return true;
}

void SettingsPresenter::openGuide() { setGuidePane(pane_); }

void SettingsPresenter::guideDone() {
    if (!guidePane_) return;
    model_->markGuideSeen(rawValue(*guidePane_));
    setGuidePane(std::nullopt);
}

void SettingsPresenter::setPane(SettingsPane pane) {
    if (pane == pane_) return;
    pane_ = pane;
    emit paneChanged();
    mirrorPane();
    dismissStaleGuide();
    presentGuideIfFirstVisit();
}

void SettingsPresenter::setGuidePane(std::optional<SettingsPane> pane) {
    if (pane == guidePane_) return;
    guidePane_ = pane;
    emit guideChanged();
}

void SettingsPresenter::consumePendingPane() {
    const auto& pending = model_->pendingSettingsPane();
    if (!pending) return;
    // A name that is no pane stays pending and changes nothing.
    auto pane = SettingsPanes::fromRawValue(*pending);
    if (!pane) return;
    setPane(*pane);
    dismissStaleGuide();
    model_->setPendingSettingsPane(std::nullopt);
}

void SettingsPresenter::dismissStaleGuide() {
    if (guidePane_ && *guidePane_ != pane_) setGuidePane(std::nullopt);
}

void SettingsPresenter::mirrorPane() {
    const auto raw = rawValue(pane_);
    model_->setCurrentSettingsPane(raw);
    if (onPaneShown) onPaneShown(raw);
}

void SettingsPresenter::presentGuideIfFirstVisit() {
    // Only the pane that started a wait may open its card: a new pane starts over.
    firstVisitWait_.cancel();
    if (model_->welcomeShown() || model_->hasSeenGuide(rawValue(pane_))) return;
    if (PaneGuides::steps(pane_, PaneGuides::firstVisitContext()).empty()) return;
    firstVisitWait_.replace(rt::spawnFor(loop_, firstVisitDelay, weak_from_this(),
                                         [pane = pane_](SettingsPresenter& self) { self.openFirstVisitGuide(pane); }));
}

void SettingsPresenter::openFirstVisitGuide(SettingsPane pane) {
    if (guidePane_ || pane != pane_ || model_->welcomeShown() || model_->hasSeenGuide(rawValue(pane))) return;
    setGuidePane(pane);
}

}  // namespace zorvel
