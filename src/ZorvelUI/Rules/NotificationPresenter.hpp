#pragma once

#include <memory>

#include "Platform/UserNotificationCenter.hpp"
#include "Runtime/MainLoop.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"

namespace zorvel {

// The notification centre's delegate: rule notifications show as banners, with sound and in the list, even
// while Zorvel is frontmost.
class NotificationPresenter final : public platform::UserNotificationCenterDelegate {
public:
    NotificationPresenter(rt::MainLoop& loop, std::shared_ptr<TriggerLog> log);

    void willPresent(
        const platform::NotificationRequest& notification,
        std::function<void(platform::NotificationPresentationOptions)> completionHandler) override;

private:
    rt::MainLoop& loop_;
    std::shared_ptr<TriggerLog> log_;
};

}  // namespace zorvel
