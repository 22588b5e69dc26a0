#include "ZorvelUI/Spacing/SpacingPresenter.hpp"

#include <cmath>

#include "Runtime/HeldWeakly.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

std::shared_ptr<SpacingPresenter> SpacingPresenter::make(std::shared_ptr<AppModel> model, rt::MainLoop& loop) {
    return std::shared_ptr<SpacingPresenter>(new SpacingPresenter(std::move(model), loop));
}

SpacingPresenter::SpacingPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop)
    : model_(std::move(model)), loop_(loop) {
    // The card is worked out anew whenever the settings change: an import or another Mac's setup moves the
    // spacing without this pane.
    for (auto signal : {&AppModel::settingsChanged, &AppModel::lastSavedAtChanged})
        connect(model_.get(), signal, this, &SpacingPresenter::changed);
}

QVariant SpacingPresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

QString SpacingPresenter::customNote() const {
    if (overriding_) return {};
    return QString("Off uses the macOS default of %1 pt.").arg(SpacingController::systemDefault);
}

QString SpacingPresenter::pointsReadout() const {
    return QString("%1 pt").arg(static_cast<long>(std::trunc(points_)));
}

void SpacingPresenter::appeared() {
    if (auto spacing = model_->currentSpacing()) {
        overriding_ = true;
        points_ = static_cast<double>(*spacing);
    }
    emit changed();
}

void SpacingPresenter::setOverriding(bool on) {
    overriding_ = on;
    // A pending write stays: it reads the same state when it fires.
    write();
}

void SpacingPresenter::sliderPressed() { commit(false); }

void SpacingPresenter::setPoints(double points) {
    if (points == points_) return;
    points_ = points;
    emit changed();
    commit(true);
}

void SpacingPresenter::revert() {
    overriding_ = false;
    points_ = static_cast<double>(SpacingController::systemDefault);
    model_->setIconSpacing(std::nullopt);
    emit changed();
}

void SpacingPresenter::commit(bool debounced) {
    pendingWrite_.cancel();
    if (!debounced) return write();
    pendingWrite_.replace(rt::spawnFor(loop_, writeDelay, weak_from_this(), &SpacingPresenter::write));
}

void SpacingPresenter::write() {
    model_->setIconSpacing(overriding_ ? std::optional(static_cast<std::int64_t>(std::trunc(points_))) : std::nullopt);
    // The preferences may change without the settings: the card is worked out again either way.
    emit changed();
}

void SpacingPresenter::logOut() { logoutRequest_.replace(rt::spawn(loop_, askToLogOut(weak_from_this(), model_))); }

rt::Task<void> SpacingPresenter::askToLogOut(std::weak_ptr<SpacingPresenter> weak, std::shared_ptr<AppModel> model) {
    rt::HeldWeakly self{std::move(weak)};
    const bool reached = co_await self.letGoDuring(model->requestLogout());
    if (!self || self->logoutRefused_ == !reached) co_return;
    self->logoutRefused_ = !reached;
    emit self->changed();
}

}  // namespace zorvel
