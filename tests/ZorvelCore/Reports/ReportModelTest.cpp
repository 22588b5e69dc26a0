// The report model on a simulated Mac, with a transport that answers as the test says.
#include <gtest/gtest.h>

#include <algorithm>

#include "Support/ReportSetup.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
namespace report = zorvel::ReportProblem;
namespace phases = report::Phases;

constexpr const char* token = testsupport::ReportSetup::token;

struct ScriptedTransport final : report::Transport {
    rt::MainLoop& loop;
    report::Outcome outcome = report::Answer{200, R"({"id":"R-1"})"};
    std::vector<report::Request> requests;

    explicit ScriptedTransport(rt::MainLoop& l) : loop(l) {}
    void post(report::Request request, std::function<void(report::Outcome)> done) override {
        requests.push_back(std::move(request));
        loop.post([done, answer = outcome] { done(answer); });
    }
};

struct ReportModelTest : ::testing::Test {
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    testsupport::ReportSetup setup{loop, folder / "home"};
    std::shared_ptr<sim::Mac>& mac = setup.mac;
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>(loop);
    report::Draft& draft = setup.draft;
    std::vector<std::string>& notes = setup.notes;
    bool& consent = setup.consent;
    fs::path& desktop = setup.desktop;

    report::Config config() { return setup.config(); }
    report::Services services() { return setup.services(transport); }
    std::shared_ptr<report::Model> model(report::Config c, std::string text = "Two icons stayed hidden.") {
        auto m = report::Model::create(std::move(c), services(), draft, "");
        m->setText(std::move(text));
        return m;
    }
    std::shared_ptr<report::Model> model() { return model(config()); }
    void blockDesktop() { setup.blockDesktop(); }
    std::vector<fs::path> desktopFiles() {
        std::vector<fs::path> files;
        if (fs::is_directory(desktop))
            for (const auto& entry : fs::directory_iterator(desktop)) files.push_back(entry.path().filename());
        std::ranges::sort(files);
        return files;
    }
};

TEST_F(ReportModelTest, SendPostsOneRequestAndAnIdEndsTheReport) {
    auto m = model();
    m->send();
    EXPECT_EQ(m->phase(), report::Phase(phases::Sending{}));
    EXPECT_FALSE(m->canSend());
    m->send();
    loop.runUntilIdle();

    ASSERT_EQ(transport->requests.size(), 1u);
    const auto& request = transport->requests[0];
    EXPECT_EQ(request.url, "https://reports.example.com/report");
    using Header = std::pair<std::string, std::string>;
    EXPECT_EQ(request.headers, (std::vector<Header>{{"Content-Type", "application/json"}, {"X-Vx-App-Token", token}}));
    EXPECT_EQ(request.timeout, std::chrono::seconds(20));
    EXPECT_NE(request.body.find(R"("machine":"Mac14,2")"), std::string::npos);
    EXPECT_NE(request.body.find(R"("bundleId":"app.zorvel.Zorvel")"), std::string::npos);
    EXPECT_EQ(m->phase(), report::Phase(phases::Sent{"R-1"}));
    EXPECT_TRUE(draft->empty());
    EXPECT_EQ(notes, (std::vector<std::string>{"sending report", "report sent as R-1"}));
    EXPECT_TRUE(desktopFiles().empty());
}

TEST_F(ReportModelTest, EachUnacceptedAnswerSavesTheReportWithItsReason) {
    struct Row {
        report::Outcome outcome;
        std::string why;
    };
    const Row rows[] = {
        {report::Answer{201, R"({"ok":true})"}, "Tamblewick answered 201."},
        {report::Answer{200, R"({"id":7})"}, "Tamblewick answered 200."},
        {report::Answer{200, R"({"id":7,"error":"No id today"})"}, "Tamblewick said: No id today."},
        {report::Answer{500, R"({"error":"Busy"})"}, "Tamblewick said: Busy."},
        {report::Answer{502, "<html>Bad Gateway</html>"}, "Tamblewick answered 502."},
        {report::Answer{302, ""}, "Tamblewick answered 302."},
        {report::NoAnswer{"Connection refused"}, "Could not reach Tamblewick (Connection refused)."},
    };
    for (const auto& row : rows) {
        for (bool writable : {true, false}) {
            if (writable) setup.freeDesktop(); else blockDesktop();
            transport->outcome = row.outcome;
            notes.clear();
            auto m = model();
            m->send();
            loop.runUntilIdle();
            if (writable) {
                auto file = desktop / "Zorvel-report-2025-03-01-0930.txt";
                EXPECT_EQ(m->phase(), report::Phase(phases::Saved{file, row.why})) << row.why;
                EXPECT_TRUE(draft->empty());
                EXPECT_EQ(notes.back(), "report not sent (" + row.why + "); saved Zorvel-report-2025-03-01-0930.txt");
                auto saved = rt::files::read(file).value_or("");
                EXPECT_TRUE(saved.starts_with("Zorvel problem report\nVersion   1.0 (1)\n")) << saved;
                EXPECT_EQ(saved.find(token), std::string::npos);
            } else {
                EXPECT_EQ(m->phase(), report::Phase(phases::Failed{
                                          row.why + " Zorvel could not write a file to your Desktop either, so the "
                                                    "report was not saved."}));
                EXPECT_EQ(*draft, "Two icons stayed hidden.");
                EXPECT_EQ(notes.back(), "report not sent (" + row.why + "); saved nothing");
                m->tryAgain();
                EXPECT_EQ(m->phase(), report::Phase(phases::Writing{}));
                EXPECT_EQ(m->text(), "Two icons stayed hidden.");
            }
        }
    }
}

TEST_F(ReportModelTest, ATokenNotIssuedByTheServiceAsksNothingOfIt) {
    for (const char* bad : {"", "zrv_live_5F0C2A9E7D1B4C3A8E6F0D2B", "zrv-live-5f0c2a9e7d1b4c3a8e6f0d2b",
                            "zr_live_5f0c2a9e7d1b4c3a8e6f0d2b", "zrv__5f0c2a9e7d1b4c3a8e6f0d2b0000"}) {
        auto c = config();
        c.appToken = bad;
        auto m = model(c);
        m->send();
        loop.runUntilIdle();
        EXPECT_TRUE(std::holds_alternative<phases::Saved>(m->phase())) << bad;
    }
    EXPECT_TRUE(transport->requests.empty());
    EXPECT_TRUE(report::isWellFormedToken(token));
}

TEST_F(ReportModelTest, ASecondReportInTheSameMinuteGetsTheNextNumber) {
    transport->outcome = report::NoAnswer{"offline"};
    for (const char* text : {"first", "second"}) {
        auto m = model(config(), text);
        m->send();
        loop.runUntilIdle();
    }
    EXPECT_EQ(desktopFiles(), (std::vector<fs::path>{"Zorvel-report-2025-03-01-0930-2.txt",
                                                      "Zorvel-report-2025-03-01-0930.txt"}));
    EXPECT_NE(rt::files::read(desktop / "Zorvel-report-2025-03-01-0930.txt")->find("\nfirst\n"), std::string::npos);
    EXPECT_NE(rt::files::read(desktop / "Zorvel-report-2025-03-01-0930-2.txt")->find("\nsecond\n"), std::string::npos);
}

TEST_F(ReportModelTest, SendingNeedsConsentAndText) {
    consent = false;
    auto m = model();
    EXPECT_FALSE(m->sendingAllowed());
    EXPECT_FALSE(m->canSend());
    m->setSendingAllowed(true);
    EXPECT_TRUE(consent);
    EXPECT_TRUE(m->canSend());
    m->setText(" \n\t ");
    EXPECT_FALSE(m->canSend());
    EXPECT_FALSE(m->canEmail());
    m->send();
    m->emailInstead();
    EXPECT_EQ(m->phase(), report::Phase(phases::Writing{}));
    EXPECT_EQ(notes, std::vector<std::string>{"report sending switched on"});

    auto c = config();
    c.consent.reset();
    EXPECT_TRUE(report::Model::create(c, services(), draft, "")->sendingAllowed());
}

TEST_F(ReportModelTest, EmailInsteadSavesStartsAMailAndShowsTheFile) {
    auto m = model();
    m->emailInstead();
    auto file = desktop / "Zorvel-report-2025-03-01-0930.txt";
    EXPECT_EQ(m->phase(), report::Phase(phases::Emailed{file}));
    ASSERT_EQ(setup.mail->drafts().size(), 1u);
    EXPECT_EQ(setup.mail->drafts()[0],
              (platform::MailDraft{{"support@example.com"}, "Zorvel problem report",
                                   "What happened, and the app's log, are in the attached file.", {file}}));
    EXPECT_EQ(mac->fileViewer->selections(), (std::vector<sim::FileViewer::Selection>{{file}}));
    EXPECT_TRUE(draft->empty());
    EXPECT_TRUE(transport->requests.empty());

    m->backToWriting();
    EXPECT_EQ(m->phase(), report::Phase(phases::Writing{}));
    EXPECT_EQ(*draft, "Two icons stayed hidden.");
    EXPECT_EQ(notes, (std::vector<std::string>{"report saved for email as Zorvel-report-2025-03-01-0930.txt",
                                               "report back from email"}));
}

TEST_F(ReportModelTest, WithoutAMailServiceTheMailLinkNamesTheFile) {
    auto s = services();
    s.mail = nullptr;
    auto m = report::Model::create(config(), s, draft, "It broke");
    m->emailInstead();
    EXPECT_EQ(mac->openedUrls->urls(),
              std::vector<std::string>{"mailto:support@example.com?subject=Zorvel%20problem%20report&body=Attached%3A%20"
                                       "Zorvel-report-2025-03-01-0930.txt%2C%20from%20my%20Desktop."});
    EXPECT_EQ(mac->fileViewer->selections().size(), 1u);

    blockDesktop();
    auto unsaved = report::Model::create(config(), s, draft, "It broke");
    unsaved->emailInstead();
    EXPECT_EQ(unsaved->phase(), report::Phase(phases::Failed{
                                    "Zorvel could not write a file to your Desktop either, so the report was not saved."}));
    EXPECT_EQ(notes.back(), "report not saved for email");

    auto c = config();
    c.supportEmail.reset();
    auto noAddress = report::Model::create(c, s, draft, "It broke");
    EXPECT_FALSE(noAddress->canEmail());
    noAddress->emailInstead();
    EXPECT_EQ(noAddress->phase(), report::Phase(phases::Writing{}));
}

TEST_F(ReportModelTest, CopyReportPutsTheWholeTextOnThePasteboardInAnyPhase) {
    auto m = model(config(), "   ");
    m->setPhase(phases::Sent{"R-2"});
    m->copyReport();
    EXPECT_EQ(setup.pasteboard->clears(), 1);
    EXPECT_EQ(setup.pasteboard->string(),
              "Zorvel problem report\nVersion   1.0 (1)\nmacOS     Version 15.3 (Build 24D60)\nMac       Mac14,2\n"
              "Install   INSTALL-1\n\nWhat happened:\n\n\n===== diagnostics =====\nTrusted   true\n");
    EXPECT_EQ(notes, std::vector<std::string>{"report copied"});
}

TEST_F(ReportModelTest, TheSendKeepsTheModelAliveAndLeavesItsTextAlone) {
    auto m = model(config(), "  padded  ");
    std::weak_ptr<report::Model> weak = m;
    m->send();
    m.reset();
    EXPECT_FALSE(weak.expired());
    loop.runUntilIdle();
    EXPECT_TRUE(weak.expired());
    EXPECT_NE(transport->requests[0].body.find(R"("text":"padded")"), std::string::npos);
}

}  // namespace
