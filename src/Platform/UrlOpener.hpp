#pragma once

#include <string>

namespace platform {

// Opens a URL through the workspace (System Settings pages, web links).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace platform
