#include "Runtime/VirtualLoop.hpp"

#include <sstream>

namespace rt {

WallTime VirtualLoop::defaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1} + hours{9};
}

VirtualLoop::VirtualLoop(WallTime wallStart) : wallStart_(wallStart) {}

VirtualLoop::~VirtualLoop() {
    {
        std::lock_guard lock(mutex_);
        timers_.clear();
    }
    destroyRemainingRoots();
    std::lock_guard lock(mutex_);
    timers_.clear();
}

MonoTime VirtualLoop::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

WallTime VirtualLoop::wallNow() const {
    std::lock_guard lock(mutex_);
    return wallStart_ + now_.time_since_epoch();
}

void VirtualLoop::setWallNow(WallTime wallNow) {
    std::lock_guard lock(mutex_);
    wallStart_ = wallNow - now_.time_since_epoch();
}

MainLoop::TimerId VirtualLoop::enqueue(Duration delay, std::function<void()> fn, std::source_location where) {
    std::lock_guard lock(mutex_);
    if (shuttingDown()) return 0;
    return timers_.add(now_ + std::max(delay, Duration::zero()), std::move(fn), where);
}

void VirtualLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    timers_.cancel(id);
}

void VirtualLoop::blockingSleep(Duration d) {
    std::lock_guard lock(mutex_);
    now_ += std::max(d, Duration::zero());
}

bool VirtualLoop::runNextDueBy(MonoTime limit) {
    std::function<void()> fn;
    {
        std::lock_guard lock(mutex_);
        auto due = timers_.nextDue();
        if (!due || *due > limit) return false;
        now_ = std::max(now_, *due);
        fn = timers_.popFirst();
    }
    fn();
    return true;
}

void VirtualLoop::advance(Duration d) {
    MonoTime target = now() + d;
    while (runNextDueBy(target)) {
    }
    std::lock_guard lock(mutex_);
    now_ = std::max(now_, target);
}

bool VirtualLoop::step(Duration d) { return runNextDueBy(now() + d); }

std::size_t VirtualLoop::runUntilIdle() {
    std::size_t ran = 0;
    while (runNextDueBy(now())) ++ran;
    return ran;
}

bool VirtualLoop::runUntil(const std::function<bool()>& pred, Duration limit) {
    MonoTime deadline = now() + limit;
    for (;;) {
        runUntilIdle();
        if (pred()) return true;
        auto next = nextDueTime();
        if (!next || *next > deadline) {
            std::lock_guard lock(mutex_);
            now_ = std::max(now_, deadline);
            break;
        }
        runNextDueBy(*next);
        if (pred()) return true;
    }
    return pred();
}

std::optional<MonoTime> VirtualLoop::nextDueTime() const {
    std::lock_guard lock(mutex_);
    return timers_.nextDue();
}

std::string VirtualLoop::pendingReport() const {
    std::ostringstream out;
    const auto tasks = unfinishedTasks();
    out << tasks.size() << " task(s) not finished:\n";
    for (const auto& where : tasks) out << "  spawned at " << describe(where) << "\n";
    std::vector<detail::TimerQueue::Pending> timers;
    MonoTime at;
    {
        std::lock_guard lock(mutex_);
        timers = timers_.pending();
        at = now_;
    }
    out << timers.size() << " timer(s) pending at " << toSeconds(at.time_since_epoch()) << " s:\n";
    for (const auto& timer : timers)
        out << "  due at " << toSeconds(timer.due.time_since_epoch()) << " s, set at " << describe(timer.where)
            << "\n";
    return out.str();
}

}  // namespace rt
