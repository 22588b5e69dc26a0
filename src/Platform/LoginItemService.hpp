#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The main application's login item (the service-management interface for "open at login").
class LoginItemService {
public:
    enum class Status { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

    // What a refused registration throws: the system's localised description and its full description.
    class Error : public std::runtime_error {
    public:
        Error(std::string localizedDescription, std::string fullDescription)
            : std::runtime_error(localizedDescription), localized_(std::move(localizedDescription)),
              fullDescription_(std::move(fullDescription)) {}
        const std::string& localizedDescription() const { return localized_; }
        const std::string& fullDescription() const { return fullDescription_; }

    private:
        std::string localized_;
        std::string fullDescription_;
    };

    virtual ~LoginItemService() = default;
    virtual Status status() const = 0;
    // Both throw Error when the system refuses.
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
    // Opens the Login Items pane of System Settings.
    virtual void openSystemSettingsLoginItems() = 0;
};

}  // namespace platform
