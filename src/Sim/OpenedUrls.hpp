#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/UrlOpener.hpp"

namespace sim {

// Records every URL the app asks the workspace to open; nothing is really opened, except that a link of a
// scheme the app registered goes back to the app, as a Mac hands an app the links of its own schemes.
class OpenedUrls final : public platform::UrlOpener {
public:
    void open(const std::string& url) override {
        std::function<void(const std::string&)> handler;
        std::function<void(const std::string&)> watcher;
        {
            std::lock_guard lock(mutex_);
            urls_.push_back(url);
            if (std::ranges::find(schemes_, schemeOf(url)) != schemes_.end()) handler = handler_;
            watcher = watcher_;
        }
        if (watcher) watcher(url);
        if (handler) handler(url);
    }
    // Told of every URL opened from now on, on the thread that opens it.
    void watch(std::function<void(const std::string&)> watcher) {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(watcher);
    }
    // The app's own schemes, in lower case, and where their links go.
    void registerSchemes(std::vector<std::string> schemes, std::function<void(const std::string&)> handler) {
        std::lock_guard lock(mutex_);
        schemes_ = std::move(schemes);
        handler_ = std::move(handler);
    }
    std::vector<std::string> urls() const {
        std::lock_guard lock(mutex_);
        return urls_;
    }

private:
    static std::string schemeOf(const std::string& url) {
        auto colon = url.find(':');
        std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
        std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
        return scheme;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> urls_;
    std::vector<std::string> schemes_;
    std::function<void(const std::string&)> handler_;
    std::function<void(const std::string&)> watcher_;
};

}  // namespace sim
