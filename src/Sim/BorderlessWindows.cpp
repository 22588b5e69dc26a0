#include "Sim/BorderlessWindows.hpp"

#include <algorithm>

namespace sim {

class BorderlessWindows::Window final : public platform::BorderlessWindow {
public:
    Window(std::shared_ptr<State> state, ChangeSignal& changes, std::uint64_t id)
        : state_(std::move(state)), changes_(changes), id_(id) {}
    ~Window() override {
        {
            std::lock_guard lock(state_->mutex);
            std::erase_if(state_->windows, [&](const auto& entry) { return entry.first == id_; });
        }
        changes_.changed();
    }

    void orderFrontRegardless() override { setVisible(true); }
    void orderOut() override { setVisible(false); }
    bool isVisible() const override {
        std::lock_guard lock(state_->mutex);
        auto entry = find();
        return entry != state_->windows.end() && entry->second.visible;
    }

private:
    std::vector<std::pair<std::uint64_t, Shown>>::iterator find() const {
        return std::ranges::find_if(state_->windows, [&](const auto& entry) { return entry.first == id_; });
    }
    void setVisible(bool visible) {
        {
            std::lock_guard lock(state_->mutex);
            auto entry = find();
            if (entry == state_->windows.end() || entry->second.visible == visible) return;
            entry->second.visible = visible;
        }
        changes_.changed();
    }

    std::shared_ptr<State> state_;
    ChangeSignal& changes_;
    std::uint64_t id_;
};

BorderlessWindows::BorderlessWindows(ChangeSignal& changes) : changes_(changes) {}

std::unique_ptr<platform::BorderlessWindow> BorderlessWindows::makeWindow(platform::BorderlessWindowOptions options) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state_->mutex);
        id = state_->nextId++;
        state_->windows.emplace_back(id, Shown{std::move(options), false});
    }
    return std::make_unique<Window>(state_, changes_, id);
}

std::vector<BorderlessWindows::Shown> BorderlessWindows::windows() const {
    std::lock_guard lock(state_->mutex);
    std::vector<Shown> all;
    for (const auto& [id, shown] : state_->windows) all.push_back(shown);
    return all;
}

std::vector<platform::BorderlessWindowOptions> BorderlessWindows::visibleWindows() const {
    std::lock_guard lock(state_->mutex);
    std::vector<platform::BorderlessWindowOptions> visible;
    for (const auto& [id, shown] : state_->windows)
        if (shown.visible) visible.push_back(shown.options);
    return visible;
}

}  // namespace sim
