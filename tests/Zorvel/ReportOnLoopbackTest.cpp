// A problem report sent over Qt Network to a real local service on loopback, through the developer's switch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "LoopbackReportServer.hpp"
#include "Runtime/Json.hpp"
#include "Support/QtApp.hpp"
#include "Support/ReportSetup.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Zorvel/QtReportTransport.hpp"

namespace {

namespace fs = std::filesystem;
namespace report = zorvel::ReportProblem;
namespace phases = report::Phases;
using reporttest::LoopbackReportServer;
using zorvel::QtReportTransport;

class ReportOnLoopbackTest : public ::testing::Test {
protected:
    // Lets the network and the loop move together until `done` holds (at most 20 s of real time).
    void pump(const std::function<bool()>& done) {
        QElapsedTimer wall;
        wall.start();
        while (!done() && wall.elapsed() < 20'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            loop.runUntilIdle();
        }
        EXPECT_TRUE(done());
    }

    std::shared_ptr<report::Model> sendTo(const std::string& endpoint, bool loopbackSwitch = true) {
        auto transport = std::make_shared<QtReportTransport>(QtReportTransport::Options{.allowLoopbackHttp = loopbackSwitch});
        auto model = report::Model::create(setup.config(endpoint), setup.services(transport), setup.draft,
                                           "\n  Two icons stayed hidden.\t\n");
        model->send();
        pump([&] { return !std::holds_alternative<phases::Sending>(model->phase()); });
        return model;
    }

    QGuiApplication& app = testsupport::qtApp();
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    testsupport::ReportSetup setup{loop, folder / "home"};
    LoopbackReportServer server;
};

TEST_F(ReportOnLoopbackTest, PostsOneCompactSortedBodyWithBothHeaders) {
    auto model = sendTo(server.url());
    EXPECT_EQ(model->phase(), report::Phase(phases::Sent{"R-LOCAL"}));
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/report");
    EXPECT_EQ(received[0].headers["content-type"], "application/json");
    EXPECT_EQ(received[0].headers["x-vx-app-token"], testsupport::ReportSetup::token);
    const auto& body = received[0].body;
    auto parsed = rt::json::parse(body);
    EXPECT_EQ(rt::json::write(parsed), body) << "compact, keys sorted";
    for (const auto& [key, value] : parsed.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(parsed.size(), 9u);
    EXPECT_EQ(parsed["text"], "Two icons stayed hidden.");
    EXPECT_EQ(parsed["machine"], "Mac14,2");
    EXPECT_EQ(parsed["macOS"], "Version 15.3 (Build 24D60)");
    EXPECT_EQ(parsed["installId"], "INSTALL-1");
    EXPECT_EQ(model->text(), "\n  Two icons stayed hidden.\t\n");
}

TEST_F(ReportOnLoopbackTest, EachAnswerEndsInItsPhaseAndWords) {
    struct Row {
        LoopbackReportServer::Answer answer;
        std::string why;  // empty: sent as R-9
    };
    const Row rows[] = {
        {{.status = 201, .body = R"({"id":"R-9"})"}, ""},
        {{.status = 200, .body = R"({"received":true})"}, "Tamblewick answered 200."},
        {{.status = 200, .body = R"({"id":9})"}, "Tamblewick answered 200."},
        {{.status = 500, .body = R"({"error":"Busy"})"}, "Tamblewick said: Busy."},
        {{.status = 502, .body = "<html>Bad Gateway</html>"}, "Tamblewick answered 502."},
        // A redirect is an answer without an id, never followed.
        {{.status = 307, .body = "", .headers = "Location: " + server.url("/elsewhere") + "\r\n"},
         "Tamblewick answered 307."},
        // Only the first 64 KB of an answer are read: this one is cut before its id.
        {{.status = 200, .body = R"({"padding":")" + std::string(100'000, 'p') + R"(","id":"R-9"})"},
         "Tamblewick answered 200."},
    };
    for (const auto& row : rows) {
        for (bool writable : {true, false}) {
            if (writable) setup.freeDesktop(); else setup.blockDesktop();
            server.answer(row.answer);
            auto model = sendTo(server.url());
            const auto file = setup.desktop / testsupport::ReportSetup::firstFile;
            if (row.why.empty()) {
                EXPECT_EQ(model->phase(), report::Phase(phases::Sent{"R-9"}));
            } else if (writable) {
                EXPECT_EQ(model->phase(), report::Phase(phases::Saved{file, row.why}));
            } else {
                EXPECT_EQ(model->phase(), report::Phase(phases::Failed{
                                              row.why + " Zorvel could not write a file to your Desktop either, so "
                                                        "the report was not saved."}));
            }
        }
    }
    for (const auto& got : server.received()) EXPECT_EQ(got.path, "/report");
}

TEST_F(ReportOnLoopbackTest, WithNobodyListeningTheReportIsSavedWithThePlatformsWords) {
    auto model = sendTo("http://127.0.0.1:1/report");
    const auto* saved = std::get_if<phases::Saved>(&model->phase());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->why.starts_with("Could not reach Tamblewick (")) << saved->why;
    EXPECT_TRUE(saved->why.ends_with(").")) << saved->why;
    EXPECT_TRUE(fs::exists(saved->file));
}

TEST_F(ReportOnLoopbackTest, WithoutTheSwitchOnlyHttpsIsAsked) {
    for (const auto& address : {server.url(), std::string("http://localhost:1/report"), std::string("ftp://x/report")}) {
        auto model = sendTo(address, false);
        const auto* saved = std::get_if<phases::Saved>(&model->phase());
        ASSERT_TRUE(saved) << address;
        EXPECT_EQ(saved->why, "Could not reach Tamblewick (Reports are sent only over HTTPS.).");
    }
    EXPECT_TRUE(server.received().empty());
    // The switch opens plain HTTP to the loopback addresses alone.
    QtReportTransport::Options on{.allowLoopbackHttp = true};
    EXPECT_TRUE(QtReportTransport::isAllowedAddress("https://reports.example.com/report", {}));
    EXPECT_TRUE(QtReportTransport::isAllowedAddress("http://[::1]:8080/report", on));
    EXPECT_FALSE(QtReportTransport::isAllowedAddress("http://localhost:8080/report", on));
    EXPECT_FALSE(QtReportTransport::isAllowedAddress("http://127.0.0.2/report", on));
    EXPECT_FALSE(QtReportTransport::isAllowedAddress("http://[::1]:8080/report", {}));
    EXPECT_TRUE(zorvel::reportLoopbackSwitch({"Zorvel", "--report-loopback"}, {}));
    EXPECT_TRUE(zorvel::reportLoopbackSwitch({}, {{"ZORVEL_REPORT_LOOPBACK", "1"}}));
    EXPECT_FALSE(zorvel::reportLoopbackSwitch({}, {{"ZORVEL_REPORT_LOOPBACK", "0"}}));
}

TEST_F(ReportOnLoopbackTest, AServiceThatNeverAnswersTimesOut) {
    server.answer({.silent = true});
    QtReportTransport transport({.allowLoopbackHttp = true});
    std::optional<report::Outcome> outcome;
    transport.post({.url = server.url(), .body = "{}", .timeout = std::chrono::milliseconds(300)},
                   [&](report::Outcome o) { outcome = std::move(o); });
    pump([&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(std::holds_alternative<report::NoAnswer>(*outcome));
    EXPECT_EQ(std::get<report::NoAnswer>(*outcome).description, "The request timed out.");
}

}  // namespace
