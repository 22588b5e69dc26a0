#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/FileViewer.hpp"

namespace sim {

// The simulated Mac's Finder: it remembers each selection it was asked to show, in order.
class FileViewer final : public platform::FileViewer {
public:
    using Selection = std::vector<std::filesystem::path>;

    void selectFiles(const Selection& paths) override {
        std::function<void(const Selection&)> watcher;
        {
            std::lock_guard lock(mutex_);
            selections_.push_back(paths);
            watcher = watcher_;
        }
        if (watcher) watcher(paths);
    }
    // Told of every selection shown from now on, on the thread that asks for it.
    void watch(std::function<void(const Selection&)> watcher) {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(watcher);
    }
    std::vector<Selection> selections() const {
        std::lock_guard lock(mutex_);
        return selections_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Selection> selections_;
    std::function<void(const Selection&)> watcher_;
};

}  // namespace sim
