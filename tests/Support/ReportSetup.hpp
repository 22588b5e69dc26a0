#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/HardwareModel.hpp"
#include "Sim/Mac.hpp"
#include "Sim/MailComposer.hpp"
#include "Sim/Pasteboard.hpp"
#include "Sim/UserFolders.hpp"
#include "ZorvelCore/Reports/ReportModel.hpp"

namespace testsupport {

// A problem report's configuration and services on a simulated Mac, at 09:30 UTC on 1 March 2025, with a
// service token of the issued form, the consent on, a support address and the app's report sheet as the
// window's content. Notes to `record` are kept.
struct ReportSetup {
    static constexpr const char* token = "zrv_live_5f0c2a9e7d1b4c3a8e6f0d2b";
    static constexpr const char* firstFile = "Zorvel-report-2025-03-01-0930.txt";

    ReportSetup(rt::VirtualLoop& loop, const std::filesystem::path& home)
        : loop(loop), mac(sim::Mac::create(loop, home, sim::Scenario{})), desktop(home / "Desktop") {}

    rt::VirtualLoop& loop;
    std::shared_ptr<sim::Mac> mac;
    std::filesystem::path desktop;
    std::shared_ptr<sim::Pasteboard> pasteboard = std::make_shared<sim::Pasteboard>();
    std::shared_ptr<sim::MailComposer> mail = std::make_shared<sim::MailComposer>();
    std::shared_ptr<sim::UserFolders> folders = std::make_shared<sim::UserFolders>(desktop.parent_path());
    zorvel::ReportProblem::Draft draft = std::make_shared<std::string>();
    std::vector<std::string> notes;
    bool consent = true;
    std::string diagnostics = "Trusted   true\n";

    zorvel::ReportProblem::Config config(std::string endpoint = "https://reports.example.com/report") {
        return zorvel::ReportProblem::Config{
            .appName = "Zorvel",
            .appToken = token,
            .endpoint = std::move(endpoint),
            .installID = [] { return std::string("INSTALL-1"); },
            .diagnostics = [this] { return diagnostics; },
            .fallbackPage = std::nullopt,
            .record = [this](const std::string& note) { notes.push_back(note); },
            .content = "ReportSheet",
            .contentSize = {560, 500},
            .consent =
                zorvel::ReportProblem::Consent{[this] { return consent; }, [this](bool on) { consent = on; }},
            .supportEmail = "support@example.com",
            .example = "EX: I turned on my Home rule and two icons stayed hidden.",
        };
    }

    zorvel::ReportProblem::Services services(std::shared_ptr<zorvel::ReportProblem::Transport> transport) {
        using namespace std::chrono;
        return zorvel::ReportProblem::Services{
            .loop = &loop,
            .transport = std::move(transport),
            .bundle = mac->world->mainBundle(),
            .process = mac->world->processInfo(),
            .hardware = std::make_shared<sim::HardwareModel>("Mac14,2"),
            .folders = folders,
            .pasteboard = pasteboard,
            .mail = mail,
            .finder = mac->fileViewer,
            .urls = mac->openedUrls,
            .clock = [] { return rt::WallTime(sys_days{March / 1 / 2025} + minutes(570)); },
            .calendar = {.locale = "en_GB", .timeZone = "UTC"},
        };
    }

    // A file where the Desktop folder should be: nothing can be written there.
    void blockDesktop() {
        std::filesystem::remove_all(desktop);
        rt::files::writeAtomically(desktop, "a file where the Desktop folder should be");
    }
    void freeDesktop() {
        std::filesystem::remove_all(desktop);
        std::filesystem::create_directories(desktop);
    }
};

}  // namespace testsupport
