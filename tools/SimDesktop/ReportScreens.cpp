#include "ReportScreens.hpp"

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/HardwareModel.hpp"
#include "Sim/Mac.hpp"
#include "Sim/MailComposer.hpp"
#include "Sim/Pasteboard.hpp"
#include "Sim/UserFolders.hpp"
#include "Zorvel/QmlReportWindow.hpp"
#include "Zorvel/QmlViews.hpp"

namespace {

namespace report = zorvel::ReportProblem;

// A service that takes the report and never answers, so the window stays in its sending form.
struct SilentService final : report::Transport {
    void post(report::Request, std::function<void(report::Outcome)> done) override {
        kept.push_back(std::move(done));
    }
    std::vector<std::function<void(report::Outcome)>> kept;
};

void settle(rt::VirtualLoop& loop) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
        loop.runUntilIdle();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace

bool writeReportScreens(const std::filesystem::path& folder, const std::filesystem::path& home) {
    rt::VirtualLoop loop;
    auto mac = sim::Mac::create(loop, home, sim::Scenario{});
    bool consent = false;
    zorvel::ReportWindowOptions options{
        .config = {
            .appName = "Zorvel",
            .appToken = "zrv_live_5f0c2a9e7d1b4c3a8e6f0d2b",
            .endpoint = "https://reports.tamblewick.com/report",
            .installID = [] { return std::string("6F1C2B9A-4D3E-4A51-9C7B-2E8D0F3A1B64"); },
            .diagnostics = [] { return std::string("Trusted   true\n"); },
            .record = [](const std::string&) {},
            .content = "ReportSheet",
            .contentSize = {560, 500},
            .consent = report::Consent{[&consent] { return consent; }, [&consent](bool on) { consent = on; }},
            .supportEmail = "support@tamblewick.com",
            .example = "EX: I turned on my Home rule and two icons stayed hidden."},
        .services = {.loop = &loop,
                     .transport = std::make_shared<SilentService>(),
                     .bundle = mac->world->mainBundle(),
                     .process = mac->world->processInfo(),
                     .hardware = std::make_shared<sim::HardwareModel>(),
                     .folders = std::make_shared<sim::UserFolders>(home),
                     .pasteboard = std::make_shared<sim::Pasteboard>(),
                     .mail = std::make_shared<sim::MailComposer>(),
                     .finder = mac->fileViewer,
                     .urls = mac->openedUrls,
                     .clock = [&loop] { return loop.wallNow(); },
                     .calendar = {.locale = "en_US", .timeZone = "UTC"}},
    };
    // The plain view of an app that gives no content of its own, and asks no consent.
    auto plainOptions = options;
    plainOptions.config.content = std::nullopt;
    plainOptions.config.consent = std::nullopt;
    zorvel::QmlViews views;
    bool ok = true;
    for (auto [prefix, windowOptions] :
         {std::pair{"report-", &options}, std::pair{"report-plain-", &plainOptions}})
        for (bool dark : {false, true}) {
            views.theme().setDark(dark);
            zorvel::QmlReportWindow window(views, *windowOptions);
            auto save = [&](const std::string& name) {
                settle(loop);
                auto file = folder / (prefix + name + (dark ? "-dark" : "-light") + ".png");
                bool saved = window.window()->grabWindow().save(QString::fromStdString(file.string()), "PNG");
                std::cout << (saved ? "wrote " : "could not write ") << file.string() << "\n";
                ok &= saved;
            };
            consent = false;
            window.show(std::nullopt);
            save("writing");
            window.presenter()->setText(
                "I turned on my Home rule and two icons stayed hidden until I clicked the bar.");
            window.presenter()->setSendingAllowed(true);
            window.presenter()->send();
            save("sending");
            for (const char* preview : {"sent", "emailed", "saved", "failed"}) {
                window.show(std::string(preview));
                save(preview);
            }
        }
    return ok;
}
