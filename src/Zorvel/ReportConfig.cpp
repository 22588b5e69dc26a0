#include "Zorvel/ReportConfig.hpp"

#include "ZorvelCore/Reports/InstallID.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"

namespace zorvel {

ReportProblem::Config makeReportConfig(const platform::MainBundle& bundle, std::filesystem::path dataFolder,
                                       std::shared_ptr<platform::Accessibility> accessibility,
                                       std::shared_ptr<ReportConsent> consent) {
    auto service = bundle.infoValue(reportEntries::service).value_or("");
    while (service.ends_with('/')) service.pop_back();
    auto support = bundle.infoValue(reportEntries::supportEmail);
    return ReportProblem::Config{
        .appName = "Zorvel",
        .appToken = bundle.infoValue(reportEntries::token).value_or(""),
        .endpoint = service.empty() ? std::string() : service + "/report",
        .installID = [dataFolder] { return InstallID::value(dataFolder); },
        .diagnostics =
            [dataFolder, accessibility] {
                return ReportDiagnostics::snapshot(dataFolder,
                                                   accessibility && accessibility->isProcessTrusted());
            },
        .fallbackPage = std::nullopt,
        .record = [](const std::string&) {},
        .content = "ReportSheet",
        .contentSize = {560, 500},
        .consent = ReportProblem::Consent{[consent] { return consent->sendingAllowed(); },
                                          [consent](bool allowed) { consent->set(allowed); }},
        .supportEmail = support && !support->empty() ? support : std::nullopt,
        .example = "EX: I turned on my Home rule and two icons stayed hidden.",
    };
}

}  // namespace zorvel
