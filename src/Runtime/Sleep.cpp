#include "Runtime/Sleep.hpp"

#include <cassert>
#include <thread>

namespace rt {

SleepAwaiter::~SleepAwaiter() {
    if (wakeup_) wakeup_->armed = false;
    if (context_ && timer_) context_->loop->cancelTimer(timer_);
}

bool SleepAwaiter::suspend(TaskContext* context, std::coroutine_handle<> h) {
    assert(context && "rt::sleep is awaited inside a spawned task");
    context_ = context;
    if (context->cancel.isCancelled()) return false;
    wakeup_ = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
    auto wakeup = wakeup_;
    timer_ = context->loop->schedule(duration_, [wakeup] { wakeup->fire(); }, where_);
    onCancel_ = context->cancel.onCancel([this, wakeup] {
        context_->loop->cancelTimer(timer_);
        timer_ = context_->loop->post([wakeup] { wakeup->fire(); }, where_);
    });
    return true;
}

// A timer that ran out resumes at once, before anything could cancel the task, so a cancelled task here
// means the sleep was cut short (or never began).
Slept SleepAwaiter::await_resume() const noexcept {
    return context_ && context_->cancel.isCancelled() ? Slept::cancelled : Slept::ranOut;
}

void blockingSleep(Duration d) {
    if (MainLoop* loop = MainLoop::current()) {
        loop->blockingSleep(d);
    } else {
        std::this_thread::sleep_for(d);
    }
}

}  // namespace rt
