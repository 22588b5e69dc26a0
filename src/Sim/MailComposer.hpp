#pragma once

#include <mutex>
#include <vector>

#include "Platform/MailComposer.hpp"

namespace sim {

// The simulated Mac's Mail: it records each new mail it was asked to start; nothing is sent.
class MailComposer final : public platform::MailComposer {
public:
    bool canShare(const std::vector<std::filesystem::path>& files) const override { return !files.empty(); }
    void compose(const platform::MailDraft& draft) override {
        std::lock_guard lock(mutex_);
        drafts_.push_back(draft);
    }
    std::vector<platform::MailDraft> drafts() const {
        std::lock_guard lock(mutex_);
        return drafts_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<platform::MailDraft> drafts_;
};

}  // namespace sim
