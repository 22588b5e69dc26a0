#include "Updater/QtHttpClient.hpp"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <vector>

#include "Runtime/SpawnFor.hpp"

namespace updater {

namespace {

constexpr qint64 readBufferBytes = 1 << 20;

HttpFailure failureOf(QNetworkReply::NetworkError error, const QString& description) {
    using Kind = HttpFailure::Kind;
    auto text = description.toStdString();
    switch (error) {
        case QNetworkReply::InsecureRedirectError: return {Kind::insecure, text};
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError: return {Kind::interrupted, text};
        case QNetworkReply::ContentAccessDenied:
        case QNetworkReply::ContentOperationNotPermittedError:
        case QNetworkReply::ContentNotFoundError:
        case QNetworkReply::AuthenticationRequiredError:
        case QNetworkReply::ContentGoneError:
        case QNetworkReply::InternalServerError:
        case QNetworkReply::OperationNotImplementedError:
        case QNetworkReply::ServiceUnavailableError:
        case QNetworkReply::UnknownServerError:
        case QNetworkReply::ProtocolInvalidOperationError:
        case QNetworkReply::UnknownContentError: return {Kind::status, text};
        default: return {Kind::unreachable, text};
    }
}

class QtTransfer final : public HttpTransfer, public std::enable_shared_from_this<QtTransfer> {
public:
    QtTransfer(QNetworkReply* reply, std::shared_ptr<HttpReceiver> receiver)
        : reply_(reply), receiver_(std::move(receiver)) {}
    ~QtTransfer() override { cancel(); }

    void wire() {
        reply_->setReadBufferSize(readBufferBytes);
        std::weak_ptr<QtTransfer> weak = shared_from_this();
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_,
                         rt::callbackFor(weak, &QtTransfer::readAvailable));
        QObject::connect(reply_, &QNetworkReply::finished, reply_, rt::callbackFor(weak, &QtTransfer::finish));
        // Every transfer keeps itself alive until it ends: the caller may drop its handle.
        keepAlive_ = shared_from_this();
    }

    void cancel() override {
        if (done_ || !reply_) return;
        done_ = true;
        QPointer<QNetworkReply> reply = reply_;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        // Heard on a later turn of the loop, never inside the caller's own call.
        QTimer::singleShot(0, [receiver = receiver_] {
            receiver->finished(HttpFailure{HttpFailure::Kind::cancelled, "The transfer was cancelled."});
        });
        keepAlive_.reset();
    }

private:
    bool successStatus() const {
        auto status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
    }

    // False when the receiver refused the head; the transfer has ended then.
    bool sendHead() {
        if (headSent_) return true;
        headSent_ = true;
        std::optional<std::uint64_t> length;
        auto header = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (header.isValid()) length = header.toULongLong();
        if (receiver_->head(length)) return true;
        end(HttpFailure{HttpFailure::Kind::interrupted, "The receiver refused the answer."});
        return false;
    }

    void readAvailable() {
        if (done_) return;
        if (!successStatus()) {
            reply_->readAll();  // an error page, not the body
            return;
        }
        if (!sendHead()) return;
        // One buffer for the transfer's life: a fresh megabyte for each piece would cost a mapping and its page
        // faults each time.
        if (buffer_.empty()) buffer_.resize(readBufferBytes);
        while (reply_->bytesAvailable() > 0) {
            auto read = reply_->read(buffer_.data(), static_cast<qint64>(buffer_.size()));
            if (read <= 0) break;
            if (!receiver_->body(std::string_view(buffer_.data(), static_cast<std::size_t>(read)))) {
                end(HttpFailure{HttpFailure::Kind::interrupted, "The receiver stopped the transfer."});
                return;
            }
        }
    }

    void finish() {
        if (done_) return;
        readAvailable();
        if (done_) return;
        auto error = reply_->error();
        if (error != QNetworkReply::NoError) {
            end(failureOf(error, reply_->errorString()));
        } else if (!successStatus()) {
            auto status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            end(HttpFailure{HttpFailure::Kind::status, "The server answered with status " + std::to_string(status) + "."});
        } else if (sendHead()) {
            end(std::nullopt);
        }
    }

    void end(std::optional<HttpFailure> failure) {
        done_ = true;
        auto reply = reply_;
        reply->disconnect();
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
        auto keep = std::move(keepAlive_);
        receiver_->finished(std::move(failure));
    }

    QPointer<QNetworkReply> reply_;
    std::shared_ptr<HttpReceiver> receiver_;
    std::vector<char> buffer_;
    std::shared_ptr<QtTransfer> keepAlive_;
    bool headSent_ = false;
    bool done_ = false;
};

}  // namespace

QtHttpClient::QtHttpClient(Options options)
    : options_(std::move(options)), manager_(std::make_unique<QNetworkAccessManager>()) {}

QtHttpClient::~QtHttpClient() = default;

std::shared_ptr<HttpTransfer> QtHttpClient::get(const std::string& url, std::shared_ptr<HttpReceiver> receiver) {
    if (!isHttpsAddress(url)) {
        struct Refused final : HttpTransfer {
            void cancel() override {}
        };
        QTimer::singleShot(0, manager_.get(), [receiver] {
            receiver->finished(HttpFailure{HttpFailure::Kind::insecure, "The address is not an HTTPS address."});
        });
        return std::make_shared<Refused>();
    }
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(static_cast<int>(options_.stallTimeout.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(options_.userAgent));
    // The bytes as the server has them: lengths and signatures are of those, not of a decompressed copy.
    request.setRawHeader("Accept-Encoding", "identity");
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    for (const auto& pem : options_.additionalTrustedRoots)
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem));
    request.setSslConfiguration(tls);

    auto transfer = std::make_shared<QtTransfer>(manager_->get(request), std::move(receiver));
    transfer->wire();
    return transfer;
}

}  // namespace updater
