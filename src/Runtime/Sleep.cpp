#include "Runtime/Sleep.hpp"

#include <thread>

namespace rt {

SleepAwaiter::~SleepAwaiter() {
    if (wakeup_) wakeup_->armed = false;
    if (context_) {
        if (timer_) context_->loop->cancelTimer(timer_);
        if (cancelCallback_) context_->cancel.removeCallback(cancelCallback_);
    }
}

bool SleepAwaiter::suspend(TaskContext* context, std::coroutine_handle<> h) {
    if (!context || context->cancel.isCancelled()) return false;
    context_ = context;
    wakeup_ = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
    auto wakeup = wakeup_;
    timer_ = context->loop->schedule(duration_, [wakeup] { wakeup->fire(); });
    cancelCallback_ = context->cancel.onCancel([this, wakeup] {
        cancelCallback_ = 0;
        context_->loop->cancelTimer(timer_);
        timer_ = context_->loop->post([wakeup] { wakeup->fire(); });
    });
    return true;
}

void blockingSleep(Duration d) {
    if (MainLoop* loop = MainLoop::current()) {
        loop->blockingSleep(d);
    } else {
        std::this_thread::sleep_for(d);
    }
}

}  // namespace rt
