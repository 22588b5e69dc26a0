#include "ZorvelCore/LoginSession.hpp"

namespace zorvel::LoginSession {

std::optional<rt::Date> startedAt(const platform::ProcessTable& processes) {
    const auto all = processes.allProcesses();
    if (!all) return std::nullopt;
    const std::uint32_t user = processes.realUserID();
    std::optional<rt::Date> earliest;
    for (const auto& process : *all) {
        if (process.effectiveUserID != user || process.commandName != "loginwindow") continue;
        const rt::Date start = rt::Date::fromUnix(static_cast<double>(process.startSeconds) +
                                                  static_cast<double>(process.startMicroseconds) / 1e6);
        if (!earliest || start < *earliest) earliest = start;
    }
    return earliest;
}

bool needsLogout(std::optional<std::int64_t> written, std::optional<std::int64_t> appliedAtLogin) {
    return written != appliedAtLogin;
}

}  // namespace zorvel::LoginSession
