#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Application.hpp"
#include "Platform/Bundles.hpp"
#include "Platform/FileManager.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/SystemLog.hpp"
#include "Platform/UserDefaults.hpp"
#include "Runtime/MainLoop.hpp"
#include "Updater/ArchiveExtractor.hpp"
#include "Updater/HttpClient.hpp"

namespace updater {

// The bundle's information entries the updater reads.
namespace InfoKeys {
inline constexpr const char* feedURL = "UpdaterFeedURL";
// Base64 of the Ed25519 public key that signs the archives. Only the bundle carries it: never the feed, the
// environment or the program's code.
inline constexpr const char* publicKey = "UpdaterPublicKey";
}  // namespace InfoKeys

// The updater's own entries in the app's user defaults.
namespace DefaultsKeys {
inline constexpr const char* automaticChecks = "UpdaterAutomaticChecks";
inline constexpr const char* lastCheck = "UpdaterLastCheck";  // seconds since 2001
inline constexpr const char* skippedVersion = "UpdaterSkippedVersion";
inline constexpr const char* checkInterval = "UpdaterCheckInterval";  // seconds; a day when absent
}  // namespace DefaultsKeys

struct UpdaterConfiguration {
    rt::MainLoop* loop = nullptr;
    // The app to update, which is also the host whose entries configure the updater.
    std::shared_ptr<platform::MainBundle> bundle;
    std::shared_ptr<platform::ProcessInfo> process;
    std::shared_ptr<platform::UserDefaults> defaults;
    std::shared_ptr<platform::FileManager> files;
    std::shared_ptr<platform::Bundles> bundles;
    // Asked to quit after an install.
    std::shared_ptr<platform::Application> application;
    // Starts the relaunch.
    std::shared_ptr<platform::ProcessLauncher> processes;
    std::shared_ptr<platform::SystemLog> log;
    std::shared_ptr<HttpClient> http;

    ExtractionLimits extraction;
    // A download without an announced length stops here.
    std::uint64_t maximumDownloadBytes = std::uint64_t(1) << 30;
    // The first scheduled check waits at least this long after the start.
    rt::Duration firstScheduledCheckDelay = std::chrono::seconds(60);
};

}  // namespace updater
