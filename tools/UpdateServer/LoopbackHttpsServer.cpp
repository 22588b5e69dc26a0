#include "UpdateServer/LoopbackHttpsServer.hpp"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>

#include <stdexcept>

#include <unistd.h>

namespace updatefixtures {

namespace {

// Small pieces and a short queue: Qt's socket buffers and TLS's copy each piece, and copies this large would be
// fresh mappings (and their page faults) until glibc's allocator adapts, which made the first download's server
// spend 0.76 s on 256 MB against 0.3 s for later ones.
constexpr qint64 pieceBytes = 64 * 1024;
constexpr qint64 sendBufferBytes = 256 * 1024;

// One request on one connection; the connection closes after the answer.
class Connection {
public:
    Connection(QSslSocket* socket, std::shared_ptr<LoopbackHttpsServer::Shared> shared)
        : socket_(socket), shared_(std::move(shared)) {}

    void start(const std::shared_ptr<Connection>& self) {
        QObject::connect(socket_, &QSslSocket::readyRead, socket_, [self] { self->readRequest(); });
        QObject::connect(socket_, &QSslSocket::bytesWritten, socket_, [self] { self->pump(); });
        QObject::connect(socket_, &QSslSocket::encryptedBytesWritten, socket_, [self] { self->pump(); });
        QObject::connect(socket_, &QSslSocket::disconnected, socket_, [self] {
            self->socket_->disconnect();
            self->socket_->deleteLater();
        });
    }

private:
    void readRequest() {
        if (answered_) return;
        request_ += socket_->readAll();
        auto end = request_.indexOf("\r\n\r\n");
        if (end < 0) return;
        answered_ = true;
        auto line = request_.left(request_.indexOf("\r\n")).split(' ');
        std::string path = line.size() >= 2 ? line[1].toStdString() : "/";
        if (auto query = path.find('?'); query != std::string::npos) path.resize(query);
        std::string name = path.empty() ? "" : path.substr(1);
        LoopbackHttpsServer::Behaviour behaviour;
        std::filesystem::path folder;
        {
            std::lock_guard lock(shared_->mutex);
            shared_->requests.push_back(path);
            if (auto found = shared_->behaviours.find(name); found != shared_->behaviours.end())
                behaviour = found->second;
            folder = shared_->folder;
        }
        if (!behaviour.redirectTo.empty()) {
            answerEmpty("302 Found", "Location: " + behaviour.redirectTo + "\r\n");
            return;
        }
        file_.setFileName(QString::fromStdString((folder / name).string()));
        if (behaviour.status != 200 || name.empty() || name.find("..") != std::string::npos ||
            !file_.open(QIODevice::ReadOnly)) {
            answerEmpty(behaviour.status != 200 ? std::to_string(behaviour.status) + " Error" : "404 Not Found", "");
            return;
        }
        remaining_ = file_.size();
        if (behaviour.stopAfter) remaining_ = std::min<qint64>(remaining_, static_cast<qint64>(*behaviour.stopAfter));
        const auto length = behaviour.claimedLength.value_or(static_cast<std::uint64_t>(file_.size()));
        std::string framing = "Content-Length: " + std::to_string(length) + "\r\n";
        if (behaviour.noLength) framing.clear();
        if (behaviour.chunked) framing = "Transfer-Encoding: chunked\r\n";
        socket_->write(QByteArray::fromStdString(std::string(behaviour.noLength ? "HTTP/1.0" : "HTTP/1.1") +
                                                 " 200 OK\r\nContent-Type: application/octet-stream\r\n" + framing +
                                                 "Connection: close\r\n\r\n"));
        streaming_ = true;
        chunked_ = behaviour.chunked;
        waitsForGoodbye_ = behaviour.waitsForGoodbye;
        staysSilent_ = behaviour.staysSilent;
        pump();
    }

    void answerEmpty(const std::string& status, const std::string& headers) {
        socket_->write(QByteArray::fromStdString("HTTP/1.1 " + status + "\r\n" + headers +
                                                 "Content-Length: 0\r\nConnection: close\r\n\r\n"));
        socket_->disconnectFromHost();
    }

    void pump() {
        if (!streaming_) return;
        while (remaining_ > 0 && socket_->bytesToWrite() + socket_->encryptedBytesToWrite() < sendBufferBytes) {
            if (piece_.empty()) piece_.resize(pieceBytes);
            auto read = file_.read(piece_.data(), std::min(pieceBytes, remaining_));
            if (read <= 0) break;
            remaining_ -= read;
            if (chunked_) socket_->write(QByteArray::number(read, 16) + "\r\n");
            socket_->write(piece_.data(), read);
            if (chunked_) socket_->write("\r\n");
        }
        if (remaining_ == 0) {
            streaming_ = false;
            if (staysSilent_) return;
            if (chunked_) socket_->write("0\r\n\r\n");
            // A second descriptor keeps the connection open when the socket closes its own.
            if (waitsForGoodbye_) {
                std::lock_guard lock(shared_->mutex);
                shared_->heldOpen.push_back(::dup(static_cast<int>(socket_->socketDescriptor())));
            }
            socket_->disconnectFromHost();  // after what is queued has gone out
        }
    }

    QSslSocket* socket_;
    std::shared_ptr<LoopbackHttpsServer::Shared> shared_;
    QByteArray request_;
    QFile file_;
    std::vector<char> piece_;
    qint64 remaining_ = 0;
    bool answered_ = false;
    bool streaming_ = false;
    bool chunked_ = false;
    bool waitsForGoodbye_ = false;
    bool staysSilent_ = false;
};

}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer(std::filesystem::path folder, SelfSignedCertificate certificate)
    : shared_(std::make_shared<Shared>()), thread_(std::make_unique<QThread>()) {
    shared_->folder = std::move(folder);
    thread_->start();
    context_ = new QObject;
    context_->moveToThread(thread_.get());
    auto shared = shared_;
    QMetaObject::invokeMethod(
        context_,
        [this, shared, certificate] {
            auto* server = new QSslServer(context_);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(certificate.certificatePem)));
            tls.setPrivateKey(QSslKey(QByteArray::fromStdString(certificate.privateKeyPem), QSsl::Ec));
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(tls);
            QObject::connect(server, &QSslServer::pendingConnectionAvailable, server, [server, shared] {
                while (server->hasPendingConnections()) {
                    auto* socket = static_cast<QSslSocket*>(server->nextPendingConnection());
                    auto connection = std::make_shared<Connection>(socket, shared);
                    connection->start(connection);
                }
            });
            if (!server->listen(QHostAddress::LocalHost, 0)) return;
            port_ = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (port_ == 0) throw std::runtime_error("the loopback HTTPS server could not listen");
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    QMetaObject::invokeMethod(context_, [this] { delete context_; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    for (int held : shared_->heldOpen) ::close(held);
}

std::string LoopbackHttpsServer::baseURL(const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_);
}

void LoopbackHttpsServer::setBehaviour(const std::string& name, Behaviour behaviour) {
    std::lock_guard lock(shared_->mutex);
    shared_->behaviours[name] = behaviour;
}

std::vector<std::string> LoopbackHttpsServer::requests() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->requests;
}

}  // namespace updatefixtures
