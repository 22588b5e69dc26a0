#include "Zorvel/QtMainLoop.hpp"

#include <chrono>
#include <climits>

#include <QMetaObject>
#include <QTimer>

namespace zorvel {

namespace {

// Qt's timer counts whole milliseconds: a timer it wakes for within this of its due time has come due.
constexpr rt::Duration tick = std::chrono::milliseconds(1);

}  // namespace

QtMainLoop::QtMainLoop(unsigned workerThreads)
    : RealTimeLoop(workerThreads), context_(std::make_unique<QObject>()), wake_(new QTimer(context_.get())) {
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wake_, &QTimer::timeout, context_.get(), [this] { fire(); });
}

QtMainLoop::~QtMainLoop() {
    stopWorkers();
    destroyRemainingRoots();
    schedule_.clear();
    context_.reset();  // deletes the Qt timer
}

rt::MainLoop::TimerId QtMainLoop::enqueue(rt::Duration delay, std::function<void()> fn, std::source_location) {
    if (shuttingDown()) return 0;
    TimerId id = nextId_++;
    if (isMainThread()) {
        arm(id, delay, std::move(fn));
    } else {
        QMetaObject::invokeMethod(
            context_.get(), [this, id, delay, fn = std::move(fn)]() mutable { arm(id, delay, std::move(fn)); },
            Qt::QueuedConnection);
    }
    return id;
}

void QtMainLoop::cancelTimer(TimerId id) {
    if (isMainThread()) {
        disarm(id);
    } else {
        QMetaObject::invokeMethod(context_.get(), [this, id] { disarm(id); }, Qt::QueuedConnection);
    }
}

void QtMainLoop::arm(TimerId id, rt::Duration delay, std::function<void()> fn) {
    schedule_.add(id, now(), delay, std::move(fn));
    wakeForNext();
}

void QtMainLoop::disarm(TimerId id) {
    schedule_.cancel(id);
    wakeForNext();
}

// Work that a timer schedules for now runs on the next turn, after the events waiting meanwhile.
void QtMainLoop::fire() {
    for (auto id : schedule_.dueBy(now() + tick))
        if (auto fn = schedule_.take(id)) (*fn)();
    wakeForNext();
}

void QtMainLoop::wakeForNext() {
    if (!context_) return;
    auto next = schedule_.nextDue();
    if (!next) {
        wake_->stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(*next - now(), rt::Duration::zero()));
    wake_->start(static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), INT_MAX)));
}

}  // namespace zorvel
