#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Pasteboard.hpp"

namespace sim {

// The simulated Mac's general pasteboard: plain text only, and how often it was cleared.
class Pasteboard final : public platform::Pasteboard {
public:
    void clearContents() override {
        std::lock_guard lock(mutex_);
        text_.reset();
        ++clears_;
    }
    bool setString(const std::string& text) override {
        std::function<void(const std::string&)> watcher;
        {
            std::lock_guard lock(mutex_);
            text_ = text;
            watcher = watcher_;
        }
        if (watcher) watcher(text);
        return true;
    }
    // Told of every text put on the pasteboard from now on, on the thread that puts it.
    void watch(std::function<void(const std::string&)> watcher) {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(watcher);
    }
    std::optional<std::string> string() const override {
        std::lock_guard lock(mutex_);
        return text_;
    }
    int clears() const {
        std::lock_guard lock(mutex_);
        return clears_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<std::string> text_;
    int clears_ = 0;
    std::function<void(const std::string&)> watcher_;
};

}  // namespace sim
