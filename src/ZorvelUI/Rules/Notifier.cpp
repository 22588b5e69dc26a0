#include "ZorvelUI/Rules/Notifier.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/UnicodeText.hpp"
#include "Platform/ApplicationBundlePath.hpp"
#include "ZorvelUI/Rules/NotificationOutcome.hpp"

namespace zorvel {

using Status = platform::NotificationAuthorizationStatus;

namespace {

constexpr platform::NotificationAuthorizationOptions alertAndSound{.alert = true, .sound = true};

std::string timeSensitiveWord(platform::NotificationSetting setting) {
    switch (setting) {
        case platform::NotificationSetting::enabled:
            return "on";
        case platform::NotificationSetting::disabled:
            return "switched off for Zorvel";
        case platform::NotificationSetting::notSupported:
            return "not granted to this build";
    }
    return "not granted to this build";
}

bool allows(Status status) {
    return status == Status::authorized || status == Status::provisional;
}

}  // namespace

std::shared_ptr<Notifier> Notifier::create(rt::MainLoop& loop,
                                           std::shared_ptr<platform::UserNotificationCenter> center,
                                           const platform::MainBundle& bundle,
                                           std::shared_ptr<platform::UrlOpener> urls,
                                           std::shared_ptr<TriggerLog> log) {
    auto bundleIdentifier = bundle.bundleIdentifier();
    if (!bundleIdentifier || !platform::isApplicationBundle(bundle.bundlePath())) center.reset();
    std::shared_ptr<Notifier> notifier(
        new Notifier(loop, std::move(center), std::move(bundleIdentifier), std::move(urls), std::move(log)));
    if (notifier->center_) {
        notifier->center_->setDelegate(notifier->presenter_);
        notifier->refresh();
    }
    return notifier;
}

Notifier::Notifier(rt::MainLoop& loop, std::shared_ptr<platform::UserNotificationCenter> center,
                   std::optional<std::string> bundleIdentifier, std::shared_ptr<platform::UrlOpener> urls,
                   std::shared_ptr<TriggerLog> log)
    : loop_(loop),
      center_(std::move(center)),
      bundleIdentifier_(std::move(bundleIdentifier)),
      urls_(std::move(urls)),
      log_(std::move(log)),
      presenter_(std::make_shared<NotificationPresenter>(loop, log_)) {}

template <typename T>
void Notifier::set(T& field, T value) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (field == value) return;
    field = std::move(value);
    if (onStateChanged) onStateChanged();
}

void Notifier::setPermission(bool allowed, bool refused) {
    set(isAllowed_, allowed);
    set(isRefused_, refused);
}

void Notifier::post(const std::string& message) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (!center_) return;
    std::string body = unicode::trimmed(message, unicode::Trim::whitespace);
    if (body.empty()) return;
    platform::NotificationRequest request{
        .identifier = rt::Uuid::random().string(),
        .content = {.title = title,
                    .body = std::move(body),
                    .interruptionLevel = platform::NotificationInterruptionLevel::timeSensitive},
    };
    // The centre answers on threads of its own: there only the centre is called, and every flag and record
    // is set in a task on the main loop.
    auto* loop = &loop_;
    center_->getNotificationSettings([loop, center = center_, log = log_, weak = weak_from_this(),
                                      request](platform::NotificationSettings settings) {
        const Status status = settings.authorizationStatus;
        if (allows(status)) {
            center->add(request, [loop, log, word = timeSensitiveWord(settings.timeSensitiveSetting)](
                                     std::optional<platform::NotificationError> error) {
                std::string outcome = error ? "failed: " + error->localizedDescription
                                            : "accepted by macOS, time sensitive " + word;
                loop->post([log, outcome] { log->append(notificationOutcome(outcome)); });
            });
            rt::postFor(*loop, weak, [](Notifier& self) { self.set(self.isAllowed_, true); });
        } else if (status == Status::notDetermined) {
            center->requestAuthorization(
                alertAndSound,
                [loop, center, log, weak, request](bool granted, std::optional<platform::NotificationError>) {
                    if (granted) center->add(request, nullptr);
                    loop->post([log, granted] {
                        log->append(notificationOutcome(granted ? "accepted after asking" : "not allowed"));
                    });
                    rt::postFor(*loop, weak, [granted](Notifier& self) { self.setPermission(granted, !granted); });
                });
        } else {
            rt::postFor(*loop, weak, [](Notifier& self) { self.setPermission(false, true); });
            loop->post([log] { log->append(notificationOutcome("blocked by macOS")); });
        }
    });
}

void Notifier::sendTest(const std::string& message) {
    RT_ASSERT_MAIN_THREAD(loop_);
    set(lastTestAt_, std::optional(rt::Date::fromWallTime(loop_.wallNow())));
    post(message);
}

void Notifier::refresh() {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (!center_) return;
    center_->getNotificationSettings([loop = &loop_,
                                      weak = weak_from_this()](platform::NotificationSettings settings) {
        const bool allowed = allows(settings.authorizationStatus);
        const bool refused = settings.authorizationStatus == Status::denied;
        const bool bannersOff = allowed && settings.alertStyle == platform::NotificationAlertStyle::none;
        const bool timeSensitive = settings.timeSensitiveSetting == platform::NotificationSetting::enabled;
        rt::postFor(*loop, weak, [allowed, refused, bannersOff, timeSensitive](Notifier& self) {
            self.set(self.timeSensitiveOn_, timeSensitive);
            self.setPermission(allowed, refused);
            self.set(self.bannersOff_, bannersOff);
        });
    });
}

void Notifier::request() {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (!center_) return;
    if (isRefused_ || (asked_ && !isAllowed_)) {
        openNotificationSettings();
        return;
    }
    asked_ = true;
    center_->requestAuthorization(
        alertAndSound,
        [loop = &loop_, weak = weak_from_this()](bool granted, std::optional<platform::NotificationError>) {
            rt::postFor(*loop, weak, [granted](Notifier& self) {
                self.setPermission(granted, !granted);
                if (!granted) self.openNotificationSettings();
            });
        });
}

void Notifier::openNotificationSettings() const {
    if (bundleIdentifier_) urls_->open(notificationSettingsUrlPrefix + *bundleIdentifier_);
}

void Notifier::openFocusSettings() const {
    urls_->open(focusSettingsUrl);
}

}  // namespace zorvel
