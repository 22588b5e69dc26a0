#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A new mail, as the mail-composing sharing service starts it.
struct MailDraft {
    std::vector<std::string> recipients;
    std::string subject;
    std::string text;
    std::vector<std::filesystem::path> attachments;
    friend bool operator==(const MailDraft&, const MailDraft&) = default;
};

// The system's mail-composing sharing service. Not every Mac has one (no mail account): the caller then
// falls back to a mailto link.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    // Whether the service can share these files on their own.
    virtual bool canShare(const std::vector<std::filesystem::path>& files) const = 0;
    // Opens a new mail with the recipients, the subject, the text and the files attached.
    virtual void compose(const MailDraft& draft) = 0;
};

}  // namespace platform
