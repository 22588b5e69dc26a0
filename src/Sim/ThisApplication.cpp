#include "Sim/ThisApplication.hpp"

namespace sim {

void ThisApplication::activate() {
    ++activations_;
    if (!refusesActivation_) active_ = true;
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

}  // namespace sim
