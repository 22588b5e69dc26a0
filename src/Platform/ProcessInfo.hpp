#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/RunningApplication.hpp"

namespace platform {

struct OperatingSystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    friend auto operator<=>(const OperatingSystemVersion&, const OperatingSystemVersion&) = default;
};

// This process: its id, the operating system it runs on, its launch arguments and environment.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;

    virtual ProcessId processIdentifier() const = 0;
    virtual std::string processName() const = 0;
    virtual OperatingSystemVersion operatingSystemVersion() const = 0;
    // The human-readable form, for example "Version 15.3 (Build 24D60)".
    virtual std::string operatingSystemVersionString() const = 0;
    virtual std::vector<std::string> arguments() const = 0;
    virtual std::map<std::string, std::string> environment() const = 0;
};

}  // namespace platform
