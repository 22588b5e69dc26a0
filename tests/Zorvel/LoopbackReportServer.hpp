#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QObject;
class QThread;

namespace reporttest {

// A plain HTTP server on 127.0.0.1, on a thread of its own, that answers every request with the answer it
// was given and keeps what it was asked: the problem-report service as the tests play it.
class LoopbackReportServer {
public:
    struct Answer {
        int status = 200;
        std::string body = R"({"id":"R-LOCAL"})";
        // Extra header lines, each ending in "\r\n".
        std::string headers{};
        // Reads the request and never answers.
        bool silent = false;
    };
    struct Received {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    LoopbackReportServer();
    ~LoopbackReportServer();
    LoopbackReportServer(const LoopbackReportServer&) = delete;
    LoopbackReportServer& operator=(const LoopbackReportServer&) = delete;

    std::string url(const std::string& path = "/report") const;
    void answer(Answer answer);
    std::vector<Received> received() const;

    struct Shared {
        mutable std::mutex mutex;
        Answer answer;
        std::vector<Received> received;
    };

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> thread_;
    QObject* context_ = nullptr;
    std::uint16_t port_ = 0;
};

}  // namespace reporttest
