#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>
#include <memory>
#include <string_view>
#include <functional>

#include "ZorvelCore/Reports/ReportTransport.hpp"

class QNetworkAccessManager;

namespace zorvel {

// Problem reports over Qt Network: HTTPS only, no redirect followed (a 3xx is an answer without an id), the
// whole exchange bounded by the request's time-out and the answer read up to 64 KB. The developer's loopback
// switch also allows plain HTTP to 127.0.0.1 and ::1, for a local service. Lives on the main loop's thread.
class QtReportTransport final : public ReportProblem::Transport {
public:
    static constexpr std::size_t answerLimit = 64 * 1024;

    struct Options {
        bool allowLoopbackHttp = false;
    };

    explicit QtReportTransport(Options options);
    ~QtReportTransport() override;

    void post(ReportProblem::Request request, std::function<void(ReportProblem::Outcome)> done) override;

    // Whether an address may be posted to under these options.
    static bool isAllowedAddress(std::string_view url, Options options);

private:
    Options options_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

// The developer's switch for a local report service: the launch argument "--report-loopback" or
// ZORVEL_REPORT_LOOPBACK=1.
bool reportLoopbackSwitch(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);

}  // namespace zorvel
