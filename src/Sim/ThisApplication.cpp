#include "Sim/ThisApplication.hpp"

#include "Runtime/SpawnFor.hpp"

namespace sim {

void ThisApplication::activate() {
    ++activations_;
    if (refusesActivation_ || active_) return;
    active_ = true;
    notify(*becomeActiveObservers_);
}

void ThisApplication::terminate() {
    ++terminationRequests_;
    if (onTerminate_) onTerminate_();
}

void ThisApplication::addWindow(const std::shared_ptr<platform::Window>& window) { windows_.push_back(window); }

std::vector<std::shared_ptr<platform::Window>> ThisApplication::windows() const {
    std::vector<std::shared_ptr<platform::Window>> live;
    for (const auto& weak : windows_)
        if (auto window = weak.lock()) live.push_back(std::move(window));
    return live;
}

void ThisApplication::resignActive() {
    if (!active_) return;
    active_ = false;
    notify(*resignObservers_);
}

void ThisApplication::windowWillClose() { notify(*closeObservers_); }

platform::Subscription ThisApplication::onDidBecomeActive(std::function<void()> callback) {
    return observe(becomeActiveObservers_, std::move(callback));
}

platform::Subscription ThisApplication::onResignActive(std::function<void()> callback) {
    return observe(resignObservers_, std::move(callback));
}

platform::Subscription ThisApplication::onWindowWillClose(std::function<void()> callback) {
    return observe(closeObservers_, std::move(callback));
}

platform::Subscription ThisApplication::observe(const std::shared_ptr<Observers>& observers,
                                                std::function<void()> callback) {
    int id = observers->nextId++;
    observers->callbacks.emplace(id, std::move(callback));
    return platform::Subscription(
        rt::callbackFor(std::weak_ptr(observers), [id](Observers& live) { live.callbacks.erase(id); }));
}

void ThisApplication::notify(const Observers& observers) {
    // A copy: an observer may unsubscribe while it is told.
    auto current = observers.callbacks;
    for (const auto& [id, callback] : current) callback();
}

}  // namespace sim
