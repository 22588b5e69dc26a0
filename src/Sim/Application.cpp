#include "Sim/Application.hpp"

namespace sim {

void Application::activate(bool) {
    active_ = true;
    ++activations_;
}

void Application::terminate() {
    ++terminationRequests_;
    if (onTerminate_) onTerminate_();
}

void Application::addWindow(const std::shared_ptr<platform::Window>& window) { windows_.push_back(window); }

std::vector<std::shared_ptr<platform::Window>> Application::windows() const {
    std::vector<std::shared_ptr<platform::Window>> live;
    for (const auto& weak : windows_)
        if (auto window = weak.lock()) live.push_back(std::move(window));
    return live;
}

}  // namespace sim
