// An update's download: 256 MB over loopback HTTPS through the framework's transport and download, against
// copying the same file on the same disk. The goal is a download that takes at most 6 times the copy's time,
// with memory that stays flat (the growth of the peak resident size is printed).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include <QCoreApplication>

#include "Runtime/Spawn.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UpdateServer/ArchiveBuilder.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "Updater/QtHttpClient.hpp"
#include "Updater/Transfers.hpp"

namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t archiveBytes = std::uint64_t(256) << 20;

QCoreApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "zorvel-bench";
    static char* argv[] = {name, nullptr};
    static auto* application = new QCoreApplication(argc, argv);
    return *application;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void updateDownload(benchmark::State& state) {
    qtApplication();
    testsupport::TemporaryFolder served;
    testsupport::TemporaryFolder received;
    updatefixtures::ArchiveBuilder().largeFile("Zorvel.app/Contents/Resources/payload", archiveBytes - (1 << 20))
        .write(served / "Zorvel-200.tar.gz");
    auto size = fs::file_size(served / "Zorvel-200.tar.gz");
    auto certificate = updatefixtures::SelfSignedCertificate::make({"localhost"});
    updatefixtures::LoopbackHttpsServer server(served.path(), certificate);
    auto http = std::make_shared<updater::QtHttpClient>(
        updater::QtHttpClient::Options{.additionalTrustedRoots = {certificate.certificatePem}});

    double downloadSeconds = 0, copySeconds = 0, growth = 0;
    for (auto _ : state) {
        rt::VirtualLoop loop;
        double before = peakResidentMegabytes();
        auto start = std::chrono::steady_clock::now();
        auto download = rt::spawn(loop, updater::downloadToFile(http, server.baseURL() + "/Zorvel-200.tar.gz",
                                                                received / "download", size, size, {}));
        while (!download.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            loop.advance(rt::milliseconds(1));
        }
        auto result = download.get();
        downloadSeconds = secondsSince(start);
        growth = peakResidentMegabytes() - before;
        if (!result || *result != size) state.SkipWithError("the download failed");

        // One large file at a time beside the served one: the machine's disk is shared.
        fs::remove(received / "download");
        start = std::chrono::steady_clock::now();
        fs::copy_file(served / "Zorvel-200.tar.gz", received / "copy", fs::copy_options::overwrite_existing);
        copySeconds = secondsSince(start);
        fs::remove(received / "copy");
    }
    double megabytes = static_cast<double>(size) / (1 << 20);
    state.counters["download MB/s"] = megabytes / downloadSeconds;
    state.counters["copy MB/s"] = megabytes / copySeconds;
    state.counters["download/copy time"] = downloadSeconds / copySeconds;
    state.counters["goal"] = 6;
    state.counters["peak RSS growth MB"] = growth;
}

}  // namespace

BENCHMARK(updateDownload)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
