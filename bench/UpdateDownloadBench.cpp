// An update's download: 256 MB over loopback HTTPS through the framework's transport and download, against
// copying the same file on the same disk. The goal is a download that takes at most 6 times the copy's time,
// with memory that stays flat (the growth of the peak resident size is printed).
//
// Each is timed as a person waits for it: the download on the app's own Qt-driven main loop, which sleeps
// until the network has something (a loop that polls takes a core from the server beside it), from its
// request until its last byte is in the file. Download and copy take turns for five rounds and the ratio is
// of their medians; each round's file goes to the disk before the next step starts, untimed, so that no step
// pays for the write-back of the one before. The transport runs on the main thread and the server on its own,
// so the main thread's CPU time is what the download costs the app (the server's is not in it).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <expected>
#include <filesystem>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "Runtime/Spawn.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ThreadCpuTime.hpp"
#include "UpdateServer/ArchiveBuilder.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "Updater/QtHttpClient.hpp"
#include "Updater/Transfers.hpp"
#include "Zorvel/QtMainLoop.hpp"

namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t archiveBytes = std::uint64_t(256) << 20;
constexpr int rounds = 5;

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

double threadSeconds() { return benchsupport::threadCpuMicros() / 1e6; }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Puts the file's bytes on the disk.
void flush(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void flushAndRemove(const fs::path& file) {
    flush(file);
    fs::remove(file);
}

using Downloaded = std::expected<std::uint64_t, updater::DownloadFailure>;

// The download as the app runs it, ending the Qt event loop that waits for it.
rt::Task<void> downloadThenStop(std::shared_ptr<updater::HttpClient> http, std::string url, fs::path file,
                                std::uint64_t size, Downloaded* result, QEventLoop* waiting) {
    *result = co_await updater::downloadToFile(std::move(http), std::move(url), std::move(file), size, size, {});
    waiting->quit();
}

void updateDownload(benchmark::State& state) {
    qtApplication();
    testsupport::TemporaryFolder served;
    testsupport::TemporaryFolder received;
    const auto archive = served / "Zorvel-200.tar.gz";
    updatefixtures::ArchiveBuilder().largeFile("Zorvel.app/Contents/Resources/payload", archiveBytes - (1 << 20))
        .write(archive);
    const auto size = fs::file_size(archive);
    flush(archive);
    auto certificate = updatefixtures::SelfSignedCertificate::make({"localhost"});
    updatefixtures::LoopbackHttpsServer server(served.path(), certificate);
    auto http = std::make_shared<updater::QtHttpClient>(
        updater::QtHttpClient::Options{.additionalTrustedRoots = {certificate.certificatePem}});
    zorvel::QtMainLoop loop;

    std::vector<double> downloads, downloadCpu, copies;
    double growth = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            double before = peakResidentMegabytes();
            Downloaded result = std::unexpected(updater::DownloadFailure{});
            QEventLoop waiting;
            auto start = std::chrono::steady_clock::now();
            const double cpuBefore = threadSeconds();
            auto running = rt::spawn(loop, downloadThenStop(http, server.baseURL() + "/Zorvel-200.tar.gz",
                                                            received / "download", size, &result, &waiting));
            waiting.exec();
            downloads.push_back(secondsSince(start));
            downloadCpu.push_back(threadSeconds() - cpuBefore);
            if (round == 0) growth = peakResidentMegabytes() - before;
            if (!result || *result != size) state.SkipWithError("the download failed");
            // One large file at a time beside the served one: the machine's disk is shared.
            flushAndRemove(received / "download");

            start = std::chrono::steady_clock::now();
            fs::copy_file(archive, received / "copy", fs::copy_options::overwrite_existing);
            copies.push_back(secondsSince(start));
            flushAndRemove(received / "copy");
        }
    }
    double megabytes = static_cast<double>(size) / (1 << 20);
    state.counters["download MB/s"] = megabytes / median(downloads);
    state.counters["copy MB/s"] = megabytes / median(copies);
    state.counters["download/copy time"] = median(downloads) / median(copies);
    state.counters["client CPU s"] = median(downloadCpu);
    state.counters["goal"] = 6;
    state.counters["peak RSS growth MB"] = growth;
}

}  // namespace

BENCHMARK(updateDownload)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
