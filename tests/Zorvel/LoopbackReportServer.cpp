#include "LoopbackReportServer.hpp"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace reporttest {

namespace {

// Reads one request whole (its head, then Content-Length bytes of body) and answers it.
void serve(QTcpSocket* socket, std::shared_ptr<LoopbackReportServer::Shared> shared) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, shared, buffer] {
        *buffer += socket->readAll();
        auto headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        LoopbackReportServer::Received got;
        auto lines = buffer->left(headEnd).split('\n');
        auto first = lines.value(0).trimmed().split(' ');
        got.method = first.value(0).toStdString();
        got.path = first.value(1).toStdString();
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            auto colon = lines[i].indexOf(':');
            if (colon < 0) continue;
            auto name = lines[i].left(colon).trimmed().toLower().toStdString();
            auto value = lines[i].mid(colon + 1).trimmed().toStdString();
            if (name == "content-length") length = std::stoll(value);
            got.headers[name] = value;
        }
        if (buffer->size() < headEnd + 4 + length) return;
        got.body = buffer->mid(headEnd + 4, length).toStdString();
        buffer->clear();
        LoopbackReportServer::Answer answer;
        {
            std::lock_guard lock(shared->mutex);
            shared->received.push_back(std::move(got));
            answer = shared->answer;
        }
        if (answer.silent) return;
        socket->write(QByteArray::fromStdString("HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n" +
                                                "Content-Type: application/json\r\n" + answer.headers +
                                                "Content-Length: " + std::to_string(answer.body.size()) +
                                                "\r\nConnection: close\r\n\r\n" + answer.body));
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

LoopbackReportServer::LoopbackReportServer() : shared_(std::make_shared<Shared>()), thread_(std::make_unique<QThread>()) {
    thread_->start();
    context_ = new QObject;
    context_->moveToThread(thread_.get());
    QMetaObject::invokeMethod(
        context_,
        [this, shared = shared_] {
            auto* server = new QTcpServer(context_);
            QObject::connect(server, &QTcpServer::newConnection, server, [server, shared] {
                while (server->hasPendingConnections()) serve(server->nextPendingConnection(), shared);
            });
            if (server->listen(QHostAddress::LocalHost, 0)) port_ = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (port_ == 0) throw std::runtime_error("the loopback report server could not listen");
}

LoopbackReportServer::~LoopbackReportServer() {
    QMetaObject::invokeMethod(context_, [this] { delete context_; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

std::string LoopbackReportServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackReportServer::answer(Answer answer) {
    std::lock_guard lock(shared_->mutex);
    shared_->answer = std::move(answer);
}

std::vector<LoopbackReportServer::Received> LoopbackReportServer::received() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->received;
}

}  // namespace reporttest
