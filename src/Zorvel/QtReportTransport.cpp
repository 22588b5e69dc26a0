#include "Zorvel/QtReportTransport.hpp"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace zorvel {

namespace {

using ReportProblem::Answer;
using ReportProblem::NoAnswer;
using ReportProblem::Outcome;

// One exchange: the reply, its deadline and what has been read of the answer; ends exactly once.
class Exchange final : public QObject {
public:
    Exchange(QObject* owner, QNetworkReply* reply, std::chrono::milliseconds timeout,
             std::function<void(Outcome)> done)
        : QObject(owner), reply_(reply), done_(std::move(done)) {
        reply_->setParent(this);
        connect(reply_, &QNetworkReply::readyRead, this, [this] { read(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { finish(); });
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            end(NoAnswer{"The request timed out."});
        });
        deadline_.start(static_cast<int>(timeout.count()));
    }

private:
    int status() const {
        auto status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    }

    void read() {
        if (ended_) return;
        auto room = static_cast<qint64>(QtReportTransport::answerLimit) - answer_.size();
        if (room > 0) answer_ += reply_->read(room);
        if (reply_->bytesAvailable() > 0 || answer_.size() >= static_cast<qint64>(QtReportTransport::answerLimit)) {
            // Enough of an answer: what is past the limit is never read.
            end(Answer{status(), answer_.toStdString()});
        }
    }

    void finish() {
        if (ended_) return;
        read();
        if (ended_) return;
        if (status() != 0) {
            end(Answer{status(), answer_.toStdString()});
        } else {
            end(NoAnswer{reply_->errorString().toStdString()});
        }
    }

    void end(Outcome outcome) {
        if (ended_) return;
        ended_ = true;
        deadline_.stop();
        reply_->disconnect(this);
        if (!reply_->isFinished()) reply_->abort();
        auto done = std::move(done_);
        deleteLater();
        done(std::move(outcome));
    }

    QNetworkReply* reply_;
    std::function<void(Outcome)> done_;
    QTimer deadline_;
    QByteArray answer_;
    bool ended_ = false;
};

bool isLiteralLoopback(const QString& host) {
    return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("::1");
}

}  // namespace

QtReportTransport::QtReportTransport(Options options)
    : options_(options), manager_(std::make_unique<QNetworkAccessManager>()) {}

QtReportTransport::~QtReportTransport() = default;

bool QtReportTransport::isAllowedAddress(std::string_view url, Options options) {
    QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) return false;
    auto scheme = address.scheme().toLower();
    if (scheme == QStringLiteral("https")) return true;
    return scheme == QStringLiteral("http") && options.allowLoopbackHttp && isLiteralLoopback(address.host());
}

void QtReportTransport::post(ReportProblem::Request request, std::function<void(Outcome)> done) {
    if (!isAllowedAddress(request.url, options_)) {
        QTimer::singleShot(0, manager_.get(), [done = std::move(done)] {
            done(NoAnswer{"Reports are sent only over HTTPS."});
        });
        return;
    }
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    auto* reply = manager_->post(outgoing, QByteArray::fromStdString(request.body));
    new Exchange(manager_.get(), reply, request.timeout, std::move(done));
}

bool reportLoopbackSwitch(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
    if (std::find(arguments.begin(), arguments.end(), "--report-loopback") != arguments.end()) return true;
    auto found = environment.find("ZORVEL_REPORT_LOOPBACK");
    return found != environment.end() && found->second == "1";
}

}  // namespace zorvel
