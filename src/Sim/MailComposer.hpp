#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "Platform/MailComposer.hpp"

namespace sim {

// The simulated Mac's Mail: it records each new mail it was asked to start; nothing is sent.
class MailComposer final : public platform::MailComposer {
public:
    bool canShare(const std::vector<std::filesystem::path>& files) const override { return !files.empty(); }
    void compose(const platform::MailDraft& draft) override {
        std::function<void(const platform::MailDraft&)> watcher;
        {
            std::lock_guard lock(mutex_);
            drafts_.push_back(draft);
            watcher = watcher_;
        }
        if (watcher) watcher(draft);
    }
    // Told of every new mail from now on, on the thread that starts it.
    void watch(std::function<void(const platform::MailDraft&)> watcher) {
        std::lock_guard lock(mutex_);
        watcher_ = std::move(watcher);
    }
    std::vector<platform::MailDraft> drafts() const {
        std::lock_guard lock(mutex_);
        return drafts_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<platform::MailDraft> drafts_;
    std::function<void(const platform::MailDraft&)> watcher_;
};

}  // namespace sim
