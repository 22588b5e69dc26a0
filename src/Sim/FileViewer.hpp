#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "Platform/FileViewer.hpp"

namespace sim {

// The simulated Mac's Finder: it remembers each selection it was asked to show, in order.
class FileViewer final : public platform::FileViewer {
public:
    using Selection = std::vector<std::filesystem::path>;

    void selectFiles(const Selection& paths) override {
        std::lock_guard lock(mutex_);
        selections_.push_back(paths);
    }
    std::vector<Selection> selections() const {
        std::lock_guard lock(mutex_);
        return selections_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Selection> selections_;
};

}  // namespace sim
