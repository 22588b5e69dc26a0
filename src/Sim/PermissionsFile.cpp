#include "Sim/PermissionsFile.hpp"

#include <algorithm>
#include <optional>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Sim/PermissionNames.hpp"

namespace sim {

namespace {

// The answer `json[key]` names; none when it is absent. `readable` turns false for a name the list lacks.
template <typename Status, std::size_t N>
std::optional<Status> answer(const rt::json::Value& json, const char* key, const std::array<std::string_view, N>& names,
                             bool& readable) {
    if (!json.contains(key)) return std::nullopt;
    const auto& value = json[key];
    const auto* name = value.is_string() ? value.get_ptr<const std::string*>() : nullptr;
    const auto found = name ? std::ranges::find(names, *name) : names.end();
    if (found == names.end()) {
        readable = false;
        return std::nullopt;
    }
    return static_cast<Status>(found - names.begin());
}

template <typename Status, std::size_t N>
std::string nameOf(Status status, const std::array<std::string_view, N>& names) {
    return std::string(names.at(static_cast<std::size_t>(status)));
}

}  // namespace

PermissionsFile::PermissionsFile(std::filesystem::path file, Services services)
    : file_(std::move(file)), services_(std::move(services)) {
    read();
    locationChanged_ = services_.location->onChanged([this] { write(); });
    focusChanged_ = services_.focus->onAuthorizationChanged([this] { write(); });
    notificationsChanged_ = services_.notifications->onSettingsChanged([this] { write(); });
}

void PermissionsFile::read() {
    const auto text = rt::files::read(file_);
    if (!text) return;
    const auto json = rt::json::Value::parse(*text, nullptr, false);
    bool readable = json.is_object();
    const auto none = rt::json::Value::object();
    const auto& held = readable ? json : none;
    const auto location = answer<platform::LocationAuthorizationStatus>(held, "location", permissionnames::location, readable);
    const auto focus = answer<platform::FocusAuthorizationStatus>(held, "focus", permissionnames::focus, readable);
    const auto notifications =
        answer<platform::NotificationAuthorizationStatus>(held, "notifications", permissionnames::notifications, readable);
    const auto alertStyle =
        answer<platform::NotificationAlertStyle>(held, "notificationAlertStyle", permissionnames::alertStyles, readable);
    if (!readable) {
        std::error_code ignored;
        std::filesystem::rename(file_, std::filesystem::path(file_) += ".unreadable", ignored);
        return;
    }
    if (location) services_.location->changeInSystemSettings(*location);
    if (focus) services_.focus->setAuthorizationStatus(*focus);
    if (notifications || alertStyle) {
        auto settings = services_.notifications->settings();
        if (notifications) settings.authorizationStatus = *notifications;
        if (alertStyle) settings.alertStyle = *alertStyle;
        services_.notifications->setSettings(settings);
    }
}

void PermissionsFile::write() const {
    const auto notifications = services_.notifications->settings();
    const rt::json::Value json = {
        {"location", nameOf(services_.location->authorizationStatus(), permissionnames::location)},
        {"focus", nameOf(services_.focus->authorizationStatus(), permissionnames::focus)},
        {"notifications", nameOf(notifications.authorizationStatus, permissionnames::notifications)},
        {"notificationAlertStyle", nameOf(notifications.alertStyle, permissionnames::alertStyles)},
    };
    try {
        std::filesystem::create_directories(file_.parent_path());
        rt::files::writeAtomically(file_, json.dump());
    } catch (const std::filesystem::filesystem_error&) {
        // A home that cannot be written keeps the permissions for this run only, as a read-only disk would.
    }
}

}  // namespace sim
