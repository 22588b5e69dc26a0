#pragma once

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
        std::lock_guard lock(mutex_);
        text_ = text;
        return true;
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
};

}  // namespace sim
