#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// Why a transfer ended without its whole answer.
struct HttpFailure {
    enum class Kind {
        // No answer: no network, no such host, a refused connection, a certificate we do not trust.
        unreachable,
        // An address or a redirect that is not HTTPS.
        insecure,
        // The server answered with an error status.
        status,
        // The connection ended before the announced length (or the receiver stopped it).
        interrupted,
        // Stopped by its owner.
        cancelled,
    };
    Kind kind;
    std::string description;
};

// What a transfer hands to its receiver, in order: the head, the body in pieces, the end. Main loop only.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;
    // The status is 2xx here; other statuses end the transfer with a failure instead. The length is the
    // server's Content-Length, when it gave one. False stops the transfer (it then ends with `interrupted`).
    virtual bool head(std::optional<std::uint64_t> contentLength) = 0;
    // False stops the transfer (it then ends with `interrupted`).
    virtual bool body(std::string_view bytes) = 0;
    // Exactly once, last; none on success.
    virtual void finished(std::optional<HttpFailure> failure) = 0;
};

class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Stops the transfer; the receiver hears `cancelled` unless it has already finished.
    virtual void cancel() = 0;
};

// GET requests over HTTPS only: a plain HTTP address, and any redirect to one, fails as `insecure` without
// being requested. Callbacks run on the main loop, never inside `get` itself.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpTransfer> get(const std::string& url, std::shared_ptr<HttpReceiver> receiver) = 0;
};

// Whether an address is an HTTPS one (the scheme compared without regard to case).
bool isHttpsAddress(std::string_view url);

}  // namespace updater
