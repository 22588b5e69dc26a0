#include "Zorvel/AppDelegate.hpp"

#include <algorithm>

#include "MenuBarEngine/InstallWait.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Zorvel/MenuBarIcon.hpp"

namespace zorvel {

namespace {

constexpr platform::OperatingSystemVersion goldenGateFrom{27, 0, 0};

}  // namespace

AppDelegate::AppDelegate(AppDelegateServices services)
    : services_(std::move(services)), hotKeyCenter_(services_.hotKeys, services_.systemLog) {}

AppDelegate::~AppDelegate() = default;

HostEngine& AppDelegate::engine() {
    if (!engine_) {
        bool goldenGate = services_.processInfo->operatingSystemVersion() >= goldenGateFrom;
        engine_ = goldenGate ? services_.makeGoldenGateEngine() : services_.makeClassicEngine();
    }
    return *engine_;
}

const std::shared_ptr<ShellModel>& AppDelegate::model() {
    if (!model_) {
        engine();
        model_ = services_.makeModel(engine_);
    }
    return model_;
}

SettingsWindowController& AppDelegate::settingsWindow() {
    if (!settingsWindow_) settingsWindow_ = services_.makeSettingsWindow(model());
    return *settingsWindow_;
}

SearchPanelController& AppDelegate::searchPanel() {
    if (!searchPanel_) searchPanel_ = services_.makeSearchPanel(model());
    return *searchPanel_;
}

bool AppDelegate::hasLaunchArgument(const std::string& argument) const {
    auto arguments = services_.processInfo->arguments();
    return std::ranges::find(arguments, argument) != arguments.end();
}

void AppDelegate::configureIcon() {
    auto button = engine().statusIcon() ? engine().statusIcon()->button() : nullptr;
    if (!button) return;
    button->setImage(menuBarIcon());
    button->setToolTip("Zorvel");
    button->setAction(rt::callbackFor(weak_from_this(), &AppDelegate::iconClicked));
}

void AppDelegate::applicationDidFinishLaunching() {
    auto& updates = *services_.updates;
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    updates.connect({
        .model = [weak]() -> std::shared_ptr<UpdateModel> {
            auto self = weak.lock();
            return self ? self->model()->updateModel() : nullptr;
        },
        .showSettings = rt::callbackFor(weak, [](AppDelegate& self) { self.settingsWindow().show(); }),
        .paneForUpdate = [weak]() -> std::optional<std::string> {
            auto self = weak.lock();
            if (!self || !self->settingsWindow_) return std::nullopt;
            return self->settingsWindow_->paneForUpdate();
        },
    });
    if (updates.isUpdateTest()) {
        if (hasLaunchArgument("--show-about")) showSettingsOnPane("about");
        if (auto feed = updates.updateTestFeed()) {
            updates.makeUpdater();
            auto environment = services_.processInfo->environment();
            auto automatic = environment.find("ZORVEL_UPDATE_TEST_AUTOMATIC");
            if (automatic != environment.end() && automatic->second == "1") {
                services_.systemLog->write("Zorvel update test: waiting for the scheduled check of " + *feed);
            } else {
                services_.systemLog->write("Zorvel update test: checking " + *feed);
                if (updates.hasUpdater()) updates.checkForUpdates();
            }
        }
        return;
    }

    configureIcon();
    engine().setOnTuckRefused([log = services_.systemLog] {
        log->write(
            "Zorvel: kept the bar visible to avoid hiding Zorvel's own icon. Drag Zorvel to the far right of the "
            "menu bar, or restart, to enable hiding.");
    });
    if (services_.mainBundle->bundlePath().string().starts_with("/Applications/")) updates.makeUpdater();
    updates.setBusyTest([weak] {
        auto self = weak.lock();
        return self && keepsAnInstallWaiting(self->engine());
    });
    updates.startUpdates();

    auto& model = *this->model();
    model.setOnShortcutsChanged(rt::callbackFor(weak, &AppDelegate::registerHotKeys));
    model.setOnDockPresenceChanged(rt::callbackFor(std::weak_ptr(services_.dockPresence), &DockPresence::apply));
    model.setOnReplayOnboarding(rt::callbackFor(weak, [](AppDelegate& self) { self.showOnboarding(true); }));

    launchTask_.replace(rt::spawn(*services_.loop, launchTask(weak, this->model())));
    if (hasLaunchArgument("--open-settings")) settingsWindow().show();
    // Each report argument opens in turn and closes the window before, so the last one named stays.
    const std::pair<const char*, std::optional<std::string>> previews[] = {
        {"--report", std::nullopt}, {"--report-sent", "sent"},     {"--report-emailed", "emailed"},
        {"--report-saved", "saved"}, {"--report-failed", "failed"},
    };
    if (services_.reportWindow)
        for (const auto& [argument, phase] : previews)
            if (hasLaunchArgument(argument)) services_.reportWindow->show(phase);
}

rt::Task<void> AppDelegate::launchTask(std::weak_ptr<AppDelegate> weak, std::shared_ptr<ShellModel> model) {
    auto finish = rt::callbackFor(std::move(weak), &AppDelegate::finishLaunching);
    co_await model->start();
    finish(model);
}

void AppDelegate::finishLaunching(const std::shared_ptr<ShellModel>& model) {
    registerHotKeys();
    services_.updates->applyUpdateDownloads();
    (void)services_.updates->restoreSettingsAfterUpdate();
    if (model->settings().moveToApplicationsDeclined ||
        services_.mainBundle->bundlePath().lexically_normal().string().starts_with("/Applications/")) {
        continueLaunch();
        return;
    }
    mover_ = services_.makeMover(model);
    mover_->setOnDismissed(rt::callbackFor(weak_from_this(), &AppDelegate::continueLaunch));
    mover_->show();
}

void AppDelegate::continueLaunch() {
    bool asked = hasLaunchArgument("--show-onboarding");
    if (!model()->settings().onboardingCompleted || asked) {
        showOnboarding(false);
    } else if (!services_.accessibility->isProcessTrusted()) {
        services_.accessibility->isProcessTrustedWithPrompt(true);
    }
}

void AppDelegate::showOnboarding(bool reuseCurrent) {
    if (!reuseCurrent || !onboarding_) {
        onboarding_ = services_.makeOnboarding(model());
        onboarding_->setOnFinished(
            rt::callbackFor(weak_from_this(), [](AppDelegate& self) { self.settingsWindow().show(); }));
    }
    onboarding_->show();
}

void AppDelegate::showSettingsOnPane(std::optional<std::string> pane) {
    model()->setPendingSettingsPane(std::move(pane));
    settingsWindow().show();
}

void AppDelegate::applicationWillTerminate() {
    services_.updates->applicationWillTerminate();
    if (services_.updates->isUpdateTest()) return;
    model()->flushStoresForTermination(1.0);
}

}  // namespace zorvel
