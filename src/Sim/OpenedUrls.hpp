#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Platform/UrlOpener.hpp"

namespace sim {

// Records every URL the app asks the workspace to open; nothing is really opened.
class OpenedUrls final : public platform::UrlOpener {
public:
    void open(const std::string& url) override {
        std::lock_guard lock(mutex_);
        urls_.push_back(url);
    }
    std::vector<std::string> urls() const {
        std::lock_guard lock(mutex_);
        return urls_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> urls_;
};

}  // namespace sim
