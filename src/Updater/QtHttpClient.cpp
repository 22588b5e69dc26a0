#include "Updater/QtHttpClient.hpp"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "Runtime/SpawnFor.hpp"
#include "Updater/HttpResponse.hpp"

namespace updater {

struct QtHttpClient::Setup {
    QSslConfiguration tls;
    std::chrono::milliseconds stallTimeout;
    QByteArray userAgent;
};

namespace {

using Kind = HttpFailure::Kind;

constexpr qint64 readBufferBytes = 1 << 20;
constexpr int redirectLimit = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The request line's target and the Host header of an address.
QByteArray requestFor(const QUrl& url, const QByteArray& userAgent) {
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty()) target = "/";
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = "[" + host + "]";
    if (url.port() != -1 && url.port() != 443) host += ":" + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " + userAgent +
           "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// One GET, through its redirects, each on a connection of its own.
class QtTransfer final : public HttpTransfer, public std::enable_shared_from_this<QtTransfer> {
public:
    QtTransfer(std::shared_ptr<const QtHttpClient::Setup> setup, std::shared_ptr<HttpReceiver> receiver)
        : setup_(std::move(setup)), receiver_(std::move(receiver)) {
        stall_.setSingleShot(true);
        stall_.setInterval(setup_->stallTimeout);
    }
    ~QtTransfer() override { cancel(); }

    // Connects on the loop's next turn, so that nothing is heard inside `get`.
    void start(QUrl url) {
        // Every transfer keeps itself alive until it ends: the caller may drop its handle.
        keepAlive_ = shared_from_this();
        std::weak_ptr<QtTransfer> weak = keepAlive_;
        QObject::connect(&stall_, &QTimer::timeout, &stall_, [weak] {
            if (auto self = weak.lock()) self->stalled();
        });
        QTimer::singleShot(0, &stall_, [weak, url = std::move(url)] {
            if (auto self = weak.lock(); self && !self->done_) self->connectTo(url);
        });
    }

    void cancel() override {
        if (done_) return;
        done_ = true;
        stall_.stop();
        closeSocket();
        // Heard on a later turn of the loop, never inside the caller's own call.
        QTimer::singleShot(0, [receiver = receiver_] {
            receiver->finished(HttpFailure{Kind::cancelled, "The transfer was cancelled."});
        });
        keepAlive_.reset();
    }

private:
    enum class Phase { connecting, head, body };

    void connectTo(const QUrl& url) {
        closeSocket();
        url_ = url;
        phase_ = Phase::connecting;
        head_.clear();
        decoder_ = {};
        drainQueued_ = false;
        socket_ = new QSslSocket;
        socket_->setSslConfiguration(setup_->tls);
        socket_->setReadBufferSize(readBufferBytes);
        std::weak_ptr<QtTransfer> weak = weak_from_this();
        QObject::connect(socket_, &QSslSocket::encrypted, socket_,
                         rt::callbackFor(weak, &QtTransfer::sendRequest));
        QObject::connect(socket_, &QSslSocket::readyRead, socket_,
                         rt::callbackFor(weak, &QtTransfer::queueDrain));
        QObject::connect(socket_, &QAbstractSocket::errorOccurred, socket_,
                         [weak](QAbstractSocket::SocketError error) {
                             if (auto self = weak.lock()) self->connectionEnded(error);
                         });
        QObject::connect(socket_, &QAbstractSocket::disconnected, socket_, [weak] {
            if (auto self = weak.lock()) self->connectionEnded(QAbstractSocket::RemoteHostClosedError);
        });
        stall_.start();
        const auto port = static_cast<quint16>(url.port(443));
        socket_->connectToHostEncrypted(url.host(), port);
    }

    void sendRequest() {
        phase_ = Phase::head;
        stall_.start();
        socket_->write(requestFor(url_, setup_->userAgent));
    }

    // The socket tells of each small piece it decrypts; the pieces are read together on the next turn.
    void queueDrain() {
        if (drainQueued_) return;
        drainQueued_ = true;
        QMetaObject::invokeMethod(socket_,
                                  rt::callbackFor(weak_from_this(),
                                                  [](QtTransfer& self) {
                                                      self.drainQueued_ = false;
                                                      self.drain();
                                                  }),
                                  Qt::QueuedConnection);
    }

    void drain() {
        // One buffer for the transfer's life: a fresh megabyte for each piece would cost a mapping and its
        // page faults each time.
        if (buffer_.empty()) buffer_.resize(readBufferBytes);
        while (!done_ && socket_ && socket_->bytesAvailable() > 0) {
            auto read = socket_->read(buffer_.data(), static_cast<qint64>(buffer_.size()));
            if (read <= 0) break;
            stall_.start();
            if (!take(std::string_view(buffer_.data(), static_cast<std::size_t>(read)))) return;
        }
    }

    // False once the bytes end this connection: the transfer is over, or a redirect has started another.
    bool take(std::string_view bytes) {
        if (phase_ == Phase::body) return takeBody(bytes);
        head_.append(bytes);
        auto length = httpHeadLength(head_);
        if (!length) {
            if (head_.size() <= httpHeadLimit) return true;
            end(HttpFailure{Kind::unreachable, "The server's answer has a head without an end."});
            return false;
        }
        auto reading = readHttpHead(std::string_view(head_).substr(0, *length));
        std::string rest = head_.substr(*length);
        head_.clear();
        if (!reading.head) {
            end(HttpFailure{Kind::unreachable, reading.problem});
            return false;
        }
        if (!takeHead(*reading.head)) return false;
        return rest.empty() || take(rest);
    }

    bool takeHead(const HttpResponseHead& head) {
        if (head.status < 200) return true;  // an interim answer; the real one follows
        if (isRedirect(head.status)) {
            redirect(head.location);
            return false;
        }
        if (head.status >= 300) {
            end(HttpFailure{Kind::status,
                            "The server answered with status " + std::to_string(head.status) + "."});
            return false;
        }
        phase_ = Phase::body;
        chunked_ = head.chunked;
        left_ = head.contentLength;
        if (!receiver_->head(head.contentLength)) {
            end(HttpFailure{Kind::interrupted, "The receiver refused the answer."});
            return false;
        }
        if (done_) return false;
        if (left_ == 0) {
            end(std::nullopt);
            return false;
        }
        return true;
    }

    void redirect(const std::string& location) {
        if (location.empty()) {
            end(HttpFailure{Kind::status, "The server redirected without an address."});
        } else if (++redirects_ > redirectLimit) {
            end(HttpFailure{Kind::status,
                            "The server redirected more than " + std::to_string(redirectLimit) + " times."});
        } else if (auto next = url_.resolved(QUrl::fromEncoded(QByteArray::fromStdString(location)));
                   !next.isValid() || next.scheme().compare("https", Qt::CaseInsensitive) != 0) {
            end(HttpFailure{Kind::insecure, "The server redirected to an address that is not HTTPS."});
        } else {
            connectTo(next);
        }
    }

    bool takeBody(std::string_view bytes) {
        if (chunked_) {
            switch (decoder_.decode(bytes, [this](std::string_view piece) { return deliver(piece); })) {
                case ChunkedBodyDecoder::Status::more:
                    return !done_;
                case ChunkedBodyDecoder::Status::done:
                    end(std::nullopt);
                    return false;
                case ChunkedBodyDecoder::Status::stopped:
                    return false;
                case ChunkedBodyDecoder::Status::malformed:
                    end(HttpFailure{Kind::unreachable, "The server's chunked body is malformed."});
                    return false;
            }
        }
        if (!left_) return deliver(bytes);
        auto piece = bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(*left_, bytes.size())));
        if (!deliver(piece)) return false;
        *left_ -= piece.size();
        if (*left_ > 0) return true;
        end(std::nullopt);  // what may follow the length is not the body
        return false;
    }

    // False when the receiver stopped the transfer, or ended it from inside.
    bool deliver(std::string_view piece) {
        if (piece.empty()) return !done_;
        if (receiver_->body(piece)) return !done_;
        end(HttpFailure{Kind::interrupted, "The receiver stopped the transfer."});
        return false;
    }

    void connectionEnded(QAbstractSocket::SocketError error) {
        auto* ending = socket_;
        if (done_ || !ending) return;
        drain();  // what came before the end, which may have redirected to another connection
        if (done_ || socket_ != ending) return;
        if (phase_ == Phase::body && !chunked_ && !left_ && error == QAbstractSocket::RemoteHostClosedError) {
            end(std::nullopt);  // a body that ends with its connection
        } else if (phase_ == Phase::connecting) {
            end(HttpFailure{Kind::unreachable, socket_->errorString().toStdString()});
        } else {
            end(HttpFailure{Kind::interrupted, "The connection ended before the whole answer came."});
        }
    }

    void stalled() {
        auto milliseconds = setup_->stallTimeout.count();
        auto span = milliseconds % 1000 == 0 ? std::to_string(milliseconds / 1000) + " s"
                                             : std::to_string(milliseconds) + " ms";
        end(HttpFailure{Kind::unreachable, "The server sent nothing for " + span + "."});
    }

    void end(std::optional<HttpFailure> failure) {
        if (done_) return;
        done_ = true;
        stall_.stop();
        closeSocket();
        auto keep = std::move(keepAlive_);
        receiver_->finished(std::move(failure));
    }

    // Often called from the socket's own signals: it hears nothing more and goes on the loop's next turn.
    void closeSocket() {
        if (!socket_) return;
        auto* socket = std::exchange(socket_, nullptr);
        socket->disconnect();
        socket->deleteLater();
    }

    std::shared_ptr<const QtHttpClient::Setup> setup_;
    std::shared_ptr<HttpReceiver> receiver_;
    QTimer stall_;
    QUrl url_;
    QSslSocket* socket_ = nullptr;
    Phase phase_ = Phase::connecting;
    std::string head_;
    ChunkedBodyDecoder decoder_;
    bool chunked_ = false;
    // Body bytes still to come when the answer gave its length.
    std::optional<std::uint64_t> left_;
    std::vector<char> buffer_;
    std::shared_ptr<QtTransfer> keepAlive_;
    int redirects_ = 0;
    bool drainQueued_ = false;
    bool done_ = false;
};

}  // namespace

QtHttpClient::QtHttpClient(Options options) : options_(std::move(options)) {}

// Made at the first transfer: Qt's TLS configuration loads the TLS library and its plugins (5 MB resident), which
// a program that never downloads does without.
const std::shared_ptr<const QtHttpClient::Setup>& QtHttpClient::setup() {
    if (setup_) return setup_;
    auto setup = std::make_shared<Setup>();
    setup->tls = QSslConfiguration::defaultConfiguration();
    setup->tls.setProtocol(QSsl::TlsV1_2OrLater);
    setup->tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    for (const auto& pem : options_.additionalTrustedRoots)
        setup->tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem));
    setup->stallTimeout = options_.stallTimeout;
    setup->userAgent = QByteArray::fromStdString(options_.userAgent);
    setup_ = std::move(setup);
    return setup_;
}

QtHttpClient::~QtHttpClient() = default;

std::shared_ptr<HttpTransfer> QtHttpClient::get(const std::string& url,
                                                std::shared_ptr<HttpReceiver> receiver) {
    auto address = QUrl(QString::fromStdString(url));
    if (!isHttpsAddress(url) || !address.isValid() || address.host().isEmpty()) {
        struct Refused final : HttpTransfer {
            void cancel() override {}
        };
        auto why = isHttpsAddress(url) ? HttpFailure{Kind::unreachable, "The address is not a valid address."}
                                       : HttpFailure{Kind::insecure, "The address is not an HTTPS address."};
        QTimer::singleShot(0, [receiver, why] { receiver->finished(why); });
        return std::make_shared<Refused>();
    }
    auto transfer = std::make_shared<QtTransfer>(setup(), std::move(receiver));
    transfer->start(std::move(address));
    return transfer;
}

}  // namespace updater
