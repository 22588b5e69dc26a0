#include "ZorvelUI/Settings/WelcomePresenter.hpp"

#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

QString capitalised(QString word) {
    if (!word.isEmpty()) word[0] = word[0].toUpper();
    return word;
}

}  // namespace

std::shared_ptr<WelcomePresenter> WelcomePresenter::make(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                                                         std::shared_ptr<platform::Accessibility> accessibility,
                                                         std::function<void(bool)> finished) {
    return std::shared_ptr<WelcomePresenter>(
        new WelcomePresenter(std::move(model), loop, std::move(accessibility), std::move(finished)));
}

WelcomePresenter::WelcomePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                                   std::shared_ptr<platform::Accessibility> accessibility,
                                   std::function<void(bool)> finished)
    : model_(std::move(model)), loop_(loop), accessibility_(std::move(accessibility)), finished_(std::move(finished)) {
    connect(model_.get(), &AppModel::settingsChanged, this, &WelcomePresenter::readyChanged);
    readTrust();
}

QVariantList WelcomePresenter::steps() const {
    return {QVariantMap{{"title", "Welcome"}}, QVariantMap{{"title", permissionName()}}, QVariantMap{{"title", "Ready"}}};
}

QString WelcomePresenter::permissionName() const { return text(model_->accessibilityPaneName()); }

QString WelcomePresenter::permissionInstruction() const {
    return "Turn on Zorvel under " + text(model_->accessibilityPanePath()) + ". This page updates by itself.";
}

QString WelcomePresenter::continueTitle() const { return trusted_ ? "Continue" : "Continue Anyway"; }

QVariantList WelcomePresenter::readyLines() const {
    const bool opensMenu = model_->settings().iconClickOpensMenu;
    const QString first = opensMenu ? "right-click" : "click";
    const QString second = opensMenu ? "click" : "right-click";
    auto line = [](const char* symbol, const QString& words) { return QVariantMap{{"symbol", symbol}, {"text", words}}; };
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    return {line("cursorarrow.click", capitalised(first) + " Zorvel's icon to reveal or hide your hidden items"),
            line("option", "Hold {option} as well to include Always Hidden"),
            line("filemenu.and.selection", capitalised(second) + " Zorvel's icon for its menu and Settings"),
            line("rectangle.topthird.inset.filled",
                 "Sort icons into Shown, Hidden, and Always Hidden in Menu Bar Layout"),
            line("keyboard", text("{" + model_->revealShortcutDisplay() + "} reveals everything, from any app")),
            line("magnifyingglass", text("{" + model_->searchShortcutDisplay() + "} finds a menu bar item by name"))};
    RT_GCC_FALSE_WARNING_ON
}

void WelcomePresenter::choose(int page) {
    if (page < welcome || page > ready || page == page_) return;
    page_ = page;
    emit pageChanged();
}

void WelcomePresenter::openSystemSettings() { model_->openAccessibilitySettings(); }

void WelcomePresenter::finish(bool openLayout) {
    poll_.cancel();
    model_->completeOnboarding();
    if (finished_) finished_(openLayout);
}

void WelcomePresenter::shown() {
    model_->setWelcomeShown(true);
    readTrust();
    poll_.replace(rt::spawnFor(loop_, weak_from_this(), [](WelcomePresenter& self) { return self.poll(); }));
}

void WelcomePresenter::hidden() {
    model_->setWelcomeShown(false);
    poll_.cancel();
}

void WelcomePresenter::readTrust() {
    const bool trusted = accessibility_ && accessibility_->isProcessTrusted();
    if (trusted == trusted_) return;
    trusted_ = trusted;
    emit trustedChanged();
}

rt::Task<void> WelcomePresenter::poll() {
    for (;;) {
        // Named first: GCC 12 resumes a co_await inside a condition without suspending.
        const auto slept = co_await rt::sleep(trustPoll);
        if (slept == rt::Slept::cancelled) co_return;
        readTrust();
    }
}

}  // namespace zorvel
