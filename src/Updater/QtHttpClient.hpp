#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Updater/HttpClient.hpp"

class QNetworkAccessManager;

namespace updater {

// HTTPS over Qt Network: TLS 1.2 or later, the server's certificate checked against the trusted roots and
// its name, redirects followed only to HTTPS, bodies handed on as they arrive with a bounded read buffer
// (so a large download needs no more memory than a small one). Lives on the Qt event loop's thread, which is
// the main loop's.
class QtHttpClient final : public HttpClient {
public:
    struct Options {
        // Roots trusted besides the system's, in PEM. Programs leave this empty; tests set it for their own
        // loopback server.
        std::vector<std::string> additionalTrustedRoots;
        // A transfer that sees no progress for this long fails.
        std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
        std::string userAgent = "Zorvel";
    };

    explicit QtHttpClient(Options options);
    ~QtHttpClient() override;

    std::shared_ptr<HttpTransfer> get(const std::string& url, std::shared_ptr<HttpReceiver> receiver) override;

private:
    Options options_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace updater
