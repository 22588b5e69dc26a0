#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Accessibility.hpp"
#include "Platform/MainBundle.hpp"
#include "ZorvelCore/Reports/ReportConsent.hpp"
#include "ZorvelCore/Reports/ReportModel.hpp"

namespace zorvel {

// The bundle's information entries that name the problem-report service. They are settings, not secrets:
// every copy of the app carries the same token, so the service may not trust it.
namespace reportEntries {
// The service's address; reports are posted to its path "/report".
inline constexpr const char* service = "ZorvelReportService";
inline constexpr const char* token = "ZorvelReportToken";
inline constexpr const char* supportEmail = "ZorvelSupportEmail";
}  // namespace reportEntries

// This app's report configuration: its name and the bundle's service entries; the install id, the diagnostics
// (the data folder's logs and the Accessibility trust) and the consent are fetched anew on every use.
ReportProblem::Config makeReportConfig(const platform::MainBundle& bundle, std::filesystem::path dataFolder,
                                       std::shared_ptr<platform::Accessibility> accessibility,
                                       std::shared_ptr<ReportConsent> consent);

}  // namespace zorvel
