#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "UpdateServer/SelfSignedCertificate.hpp"

class QObject;
class QThread;

namespace updatefixtures {

// An HTTPS server on 127.0.0.1 that serves the files of one folder, on a thread of its own (so that it
// answers while the caller's thread waits in its own event loop). Bodies are streamed from the file with a
// bounded send buffer. Behaviour per file name on request: a connection that ends early or falls silent, a
// redirect, an error status, another length than the file's, none at all (HTTP/1.0: the body ends where the
// connection does), or a chunked body.
class LoopbackHttpsServer {
public:
    struct Behaviour {
        std::optional<std::uint64_t> stopAfter{};
        // The Location of a redirect answered in place of the file: an address, or a path on this server.
        std::string redirectTo{};
        int status = 200;
        // The Content-Length sent in place of the file's size (the whole file is sent all the same).
        std::optional<std::uint64_t> claimedLength{};
        // No Content-Length: an HTTP/1.0 answer whose body ends when the server closes the connection.
        bool noLength = false;
        // The body in chunks, one a piece read from the file.
        bool chunked = false;
        // After the answer the server says its TLS goodbye but keeps the connection open, as a server that
        // waits for the client's goodbye does (until the server goes).
        bool waitsForGoodbye = false;
        // After `stopAfter` bytes the connection stays open and silent (until the server goes) instead of ending.
        bool staysSilent = false;
    };

    LoopbackHttpsServer(std::filesystem::path folder, SelfSignedCertificate certificate);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string baseURL(const std::string& host = "localhost") const;

    void setBehaviour(const std::string& name, Behaviour behaviour);
    // The paths asked for, in order.
    std::vector<std::string> requests() const;

    struct Shared {
        mutable std::mutex mutex;
        std::filesystem::path folder;
        std::map<std::string, Behaviour> behaviours;
        std::vector<std::string> requests;
        // Connections kept open past their TLS goodbye, closed with the server.
        std::vector<int> heldOpen;
    };

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> thread_;
    QObject* context_ = nullptr;  // lives on the server's thread, owns the server
    std::uint16_t port_ = 0;
};

}  // namespace updatefixtures
