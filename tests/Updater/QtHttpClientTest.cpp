// The HTTPS transport against a real TLS server on loopback.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "Runtime/Files.hpp"
#include "Support/QtApp.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "Updater/QtHttpClient.hpp"

namespace {

using updatefixtures::LoopbackHttpsServer;
using updatefixtures::SelfSignedCertificate;
using updater::HttpFailure;

struct Collector final : updater::HttpReceiver {
    std::optional<std::uint64_t> length;
    std::string received;
    bool ended = false;
    std::optional<HttpFailure> failure;
    std::function<void()> onBody;

    bool head(std::optional<std::uint64_t> contentLength) override {
        length = contentLength;
        return true;
    }
    bool body(std::string_view bytes) override {
        received.append(bytes);
        if (onBody) onBody();
        return true;
    }
    void finished(std::optional<HttpFailure> f) override {
        ended = true;
        failure = std::move(f);
    }
};

class QtHttpClientTest : public ::testing::Test {
protected:
    QtHttpClientTest() {
        testsupport::qtApp();
        rt::files::writeAtomically(folder / "feed.xml", "<rss/>");
        rt::files::writeAtomically(folder / "big.bin", std::string(3 << 20, 'b'));
        rt::files::writeAtomically(folder / "framed.bin", std::string(3 << 20, 'b'));
    }

    std::shared_ptr<Collector> fetch(updater::QtHttpClient& client, const std::string& url,
                                     std::function<void(updater::HttpTransfer&)> during = {}) {
        auto collector = std::make_shared<Collector>();
        auto transfer = client.get(url, collector);
        if (during) collector->onBody = [&] { during(*transfer); };
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (collector->ended) wait.quit();
        });
        poll.start(5);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_TRUE(collector->ended) << url;
        return collector;
    }

    updater::QtHttpClient trusting(const SelfSignedCertificate& certificate) {
        return updater::QtHttpClient({.additionalTrustedRoots = {certificate.certificatePem}});
    }

    testsupport::TemporaryFolder folder;
    SelfSignedCertificate localhost = SelfSignedCertificate::make({"localhost", "127.0.0.1"});
};

TEST_F(QtHttpClientTest, FetchesOverTlsFromATrustedServer) {
    LoopbackHttpsServer server(folder.path(), localhost);
    auto client = trusting(localhost);
    auto got = fetch(client, server.baseURL() + "/big.bin");
    EXPECT_FALSE(got->failure) << got->failure->description;
    EXPECT_EQ(got->length, 3u << 20);
    EXPECT_EQ(got->received.size(), 3u << 20);
}

TEST_F(QtHttpClientTest, ReadsABodyHoweverTheServerFramesIt) {
    LoopbackHttpsServer server(folder.path(), localhost);
    struct Row {
        const char* name;
        LoopbackHttpsServer::Behaviour behaviour;
        std::optional<std::uint64_t> length;
    };
    const Row rows[] = {
        {"chunked", {.chunked = true}, std::nullopt},
        {"ended by the connection", {.noLength = true}, std::nullopt},
        // A TLS goodbye ends the body even while the server keeps the connection open.
        {"ended by the goodbye alone", {.noLength = true, .waitsForGoodbye = true}, std::nullopt},
        {"redirected", {.redirectTo = "/big.bin"}, 3u << 20},
    };
    auto client = trusting(localhost);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.setBehaviour("framed.bin", row.behaviour);
        auto got = fetch(client, server.baseURL() + "/framed.bin");
        EXPECT_FALSE(got->failure) << got->failure->description;
        EXPECT_EQ(got->length, row.length);
        EXPECT_EQ(got->received.size(), 3u << 20);
        EXPECT_TRUE(got->received == std::string(3 << 20, 'b'));
    }
}

TEST_F(QtHttpClientTest, ReportsEachWayATransferCanFail) {
    LoopbackHttpsServer server(folder.path(), localhost);
    server.setBehaviour("redirect.xml", {.redirectTo = "http://localhost:" + std::to_string(server.port()) + "/feed.xml"});
    server.setBehaviour("broken.bin", {.status = 500});
    rt::files::writeAtomically(folder / "short.bin", std::string(1 << 20, 's'));
    server.setBehaviour("short.bin", {.stopAfter = 1000});
    auto client = trusting(localhost);
    struct Row {
        const char* name;
        std::string url;
        HttpFailure::Kind kind;
    };
    const Row rows[] = {
        {"missing", server.baseURL() + "/absent.xml", HttpFailure::Kind::status},
        {"server error", server.baseURL() + "/broken.bin", HttpFailure::Kind::status},
        {"redirect to HTTP", server.baseURL() + "/redirect.xml", HttpFailure::Kind::insecure},
        {"plain HTTP", "http://localhost:" + std::to_string(server.port()) + "/feed.xml", HttpFailure::Kind::insecure},
        {"cut short", server.baseURL() + "/short.bin", HttpFailure::Kind::interrupted},
        {"nobody listening", "https://127.0.0.1:1/feed.xml", HttpFailure::Kind::unreachable},
    };
    for (const auto& row : rows) {
        auto got = fetch(client, row.url);
        ASSERT_TRUE(got->failure) << row.name;
        EXPECT_EQ(got->failure->kind, row.kind) << row.name << ": " << got->failure->description;
    }
    // The plain address was never asked for.
    for (const auto& path : server.requests()) EXPECT_NE(path, "/feed.xml");
}

TEST_F(QtHttpClientTest, ATransferThatHearsNothingForTheStallTimeOutFails) {
    LoopbackHttpsServer server(folder.path(), localhost);
    server.setBehaviour("big.bin", {.stopAfter = 1000, .staysSilent = true});
    updater::QtHttpClient client({.additionalTrustedRoots = {localhost.certificatePem},
                                  .stallTimeout = std::chrono::milliseconds(200)});
    auto got = fetch(client, server.baseURL() + "/big.bin");
    ASSERT_TRUE(got->failure);
    EXPECT_EQ(got->failure->kind, HttpFailure::Kind::unreachable);
    EXPECT_EQ(got->failure->description, "The server sent nothing for 200 ms.");
    EXPECT_EQ(got->received.size(), 1000u);
}

TEST_F(QtHttpClientTest, TrustsOnlyTheConfiguredRootsAndTheRightName) {
    auto otherName = SelfSignedCertificate::make({"updates.example.com"});
    LoopbackHttpsServer wrongHost(folder.path(), otherName);
    auto trustingOther = trusting(otherName);
    auto got = fetch(trustingOther, wrongHost.baseURL() + "/feed.xml");
    ASSERT_TRUE(got->failure);
    EXPECT_EQ(got->failure->kind, HttpFailure::Kind::unreachable);

    LoopbackHttpsServer untrusted(folder.path(), localhost);
    updater::QtHttpClient systemRootsOnly({});
    got = fetch(systemRootsOnly, untrusted.baseURL() + "/feed.xml");
    ASSERT_TRUE(got->failure);
    EXPECT_EQ(got->failure->kind, HttpFailure::Kind::unreachable);
}

TEST_F(QtHttpClientTest, CancellingEndsTheTransferOnce) {
    LoopbackHttpsServer server(folder.path(), localhost);
    auto client = trusting(localhost);
    bool cancelled = false;
    auto got = fetch(client, server.baseURL() + "/big.bin", [&](updater::HttpTransfer& transfer) {
        if (cancelled) return;
        cancelled = true;
        transfer.cancel();
        transfer.cancel();
    });
    ASSERT_TRUE(got->failure);
    EXPECT_EQ(got->failure->kind, HttpFailure::Kind::cancelled);
    EXPECT_LT(got->received.size(), 3u << 20);
}

}  // namespace
