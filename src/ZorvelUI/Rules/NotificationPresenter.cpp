#include "ZorvelUI/Rules/NotificationPresenter.hpp"

#include "ZorvelUI/Rules/NotificationOutcome.hpp"

namespace zorvel {

NotificationPresenter::NotificationPresenter(rt::MainLoop& loop, std::shared_ptr<TriggerLog> log)
    : loop_(loop), log_(std::move(log)) {}

void NotificationPresenter::willPresent(
    const platform::NotificationRequest&,
    std::function<void(platform::NotificationPresentationOptions)> completionHandler) {
    completionHandler(platform::NotificationPresentationOptions{.banner = true, .list = true, .sound = true});
    loop_.post(
        [log = log_] { log->append(notificationOutcome("banner requested while Zorvel was in front")); });
}

}  // namespace zorvel
