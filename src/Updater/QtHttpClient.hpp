#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Updater/HttpClient.hpp"

namespace updater {

// HTTPS over Qt's TLS sockets, HTTP/1.1 spoken here on the main loop's own thread: TLS 1.2 or later, the
// server's certificate checked against the trusted roots and its name, redirects followed only to HTTPS,
// bodies by length, chunked or ending with the connection, handed on as they arrive through a bounded read
// buffer (so a large download needs no more memory than a small one, and no thread between the socket and the
// file). Lives on the Qt event loop's thread, which is the main loop's.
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

    std::shared_ptr<HttpTransfer> get(const std::string& url,
                                      std::shared_ptr<HttpReceiver> receiver) override;

    // What every transfer of this client shares: the TLS configuration and the request's fixed headers.
    struct Setup;

private:
    const std::shared_ptr<const Setup>& setup();

    Options options_;
    std::shared_ptr<const Setup> setup_;
};

}  // namespace updater
