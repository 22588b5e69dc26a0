#include "Zorvel/QtMainLoop.hpp"

#include <QMetaObject>
#include <QTimer>

namespace zorvel {

QtMainLoop::QtMainLoop(unsigned workerThreads)
    : RealTimeLoop(workerThreads), context_(std::make_unique<QObject>()) {}

QtMainLoop::~QtMainLoop() {
    stopWorkers();
    destroyRemainingRoots();
    timers_.clear();
    context_.reset();  // deletes the pending timers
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
    auto* timer = new QTimer(context_.get());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, context_.get(), [this, id, timer, fn = std::move(fn)] {
        timers_.erase(id);
        timer->deleteLater();
        fn();
    });
    timers_.emplace(id, timer);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(delay, rt::Duration::zero()));
    timer->start(static_cast<int>(ms.count()));
}

void QtMainLoop::disarm(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

}  // namespace zorvel
