#include "Sim/Focus.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/OffMainThread.hpp"

namespace sim {

using Status = platform::FocusAuthorizationStatus;

Focus::Focus(rt::MainLoop& loop, std::shared_ptr<DistributedNotificationCenter> notifications)
    : loop_(loop), notifications_(std::move(notifications)), authorizationChanged_(loop) {}

Status Focus::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::optional<bool> Focus::isFocused() const {
    std::lock_guard lock(mutex_);
    if (status_ != Status::authorized) return std::nullopt;
    return focused_;
}

void Focus::requestAuthorization(std::function<void(Status)> completion) {
    std::lock_guard lock(mutex_);
    ++requests_;
    if (status_ != Status::notDetermined) {
        deliverOffMainThread(loop_, [completion, status = status_] { completion(status); });
        return;
    }
    // The person answers the prompt on the main loop's time; the app hears of it off the main thread.
    rt::scheduleFor(loop_, promptDelay_, weak_from_this(), [completion, answer = promptAnswer_](Focus& self) {
        Status status;
        bool answered;
        {
            std::lock_guard lock(self.mutex_);
            answered = self.status_ == Status::notDetermined;
            if (answered) self.status_ = answer;
            status = self.status_;
        }
        if (answered) self.authorizationChanged_.post();
        deliverOffMainThread(self.loop_, [completion, status] { completion(status); });
    });
}

void Focus::setFocused(bool focused) {
    bool post;
    {
        std::lock_guard lock(mutex_);
        if (focused_ == focused) return;
        focused_ = focused;
        post = postsNotification_;
    }
    if (post && notifications_) notifications_->post(doNotDisturbNotification);
}

void Focus::setPostsDoNotDisturbNotification(bool posts) {
    std::lock_guard lock(mutex_);
    postsNotification_ = posts;
}

void Focus::setAuthorizationStatus(Status status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    authorizationChanged_.post();
}

void Focus::setPromptAnswer(Status answer, rt::Duration delay) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
    promptDelay_ = delay;
}

int Focus::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace sim
