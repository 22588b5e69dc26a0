#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zorvel::ReportProblem {

// One POST to the problem-report service.
struct Request {
    std::string url{};
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
};

// The service's answer; status 0 when it was not an HTTP answer.
struct Answer {
    int status = 0;
    std::string body;
};

// No answer at all: no connection, a time-out, a refused address. The description is the platform's.
struct NoAnswer {
    std::string description{};
};

using Outcome = std::variant<Answer, NoAnswer>;

// Carries a report to the service. `done` runs once, on the main loop, never inside `post` itself.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void post(Request request, std::function<void(Outcome)> done) = 0;
};

}  // namespace zorvel::ReportProblem
