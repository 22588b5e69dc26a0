// The developer's update server: offers a newer Zorvel to the simulated Mac that `scripts/run` starts, over
// HTTPS on loopback, so that "Check for Updates" goes the whole way to the relaunch.
#include <pthread.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include <QCoreApplication>

#include "Runtime/Files.hpp"
#include "SimDesktop/DefaultHome.hpp"
#include "UpdateServer/FeedPublisher.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "UpdateServer/SimulatedMacFeed.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage: zorvel-feed-server [--home FOLDER] [--version VERSION]

Serves a feed that offers Zorvel VERSION (default 1.1) to the simulated Mac in FOLDER (default: the home that
scripts/run uses), over HTTPS on 127.0.0.1, until interrupted. It prepares that Mac as its owner would: its
Zorvel.app gets the feed's address and the signing key's public half, and the server's certificate joins the
Mac's trusted roots (Library/Keychains/Trusted Roots.pem). Start it, then scripts/run, then choose About,
"Check for Updates".
)";

struct Options {
    fs::path home = simdesktop::defaultHome();
    std::string version = "1.1";
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--home" && i + 1 < argc) options.home = argv[++i];
        else if (argument == "--version" && i + 1 < argc) options.version = argv[++i];
        else return std::nullopt;
    }
    return options;
}

// The build number after the installed one ("100" → "101"), so the offer is always newer.
std::string nextBuild(const std::map<std::string, std::string>& info) {
    auto found = info.find("CFBundleVersion");
    try {
        if (found != info.end()) return std::to_string(std::stoull(found->second) + 1);
    } catch (const std::exception&) {
    }
    return "101";
}

// The certificate of an earlier run while it is still good, else a new one.
updatefixtures::SelfSignedCertificate certificateFor(const fs::path& home) {
    auto folder = home / "Library" / "Application Support" / "zorvel-feed-server";
    auto certificate = folder / "localhost.pem";
    auto key = folder / "localhost.key";
    std::error_code ignored;
    auto age = fs::file_time_type::clock::now() - fs::last_write_time(certificate, ignored);
    if (fs::exists(certificate) && age < std::chrono::hours(20)) {
        auto pem = rt::files::read(certificate);
        auto keyPem = rt::files::read(key);
        if (pem && keyPem) return {*pem, *keyPem};
    }
    auto made = updatefixtures::SelfSignedCertificate::make({"localhost", "127.0.0.1"});
    fs::create_directories(folder);
    rt::files::writeAtomically(certificate, made.certificatePem);
    rt::files::writeAtomicallyOwnerOnly(key, made.privateKeyPem);
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        std::cout << usage;
        return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
    }
    // Blocked before the server's thread starts, so that it inherits the mask and only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    QCoreApplication application(argc, argv);
    try {
        auto served = options->home / "Library" / "Application Support" / "zorvel-feed-server" / "served";
        fs::create_directories(served);
        auto certificate = certificateFor(options->home);
        updatefixtures::LoopbackHttpsServer server(served, certificate);
        updatefixtures::FeedPublisher publisher(served, server.baseURL(), updater::SigningKey::generate());

        auto installed = updatefixtures::prepareSimulatedMac(options->home, certificate.certificatePem, publisher);
        const std::string build = nextBuild(installed);
        publisher.add({.version = build,
                       .shortVersion = options->version,
                       // The new copy can be updated again from here.
                       .extraInfo = updatefixtures::feedEntries(publisher),
                       .notesHTML = "<body><p>A build from the developer's feed server.</p><h2>New</h2>"
                                    "<li>Updates come from <b>this computer</b>.</li></body>"});
        std::cout << "offering Zorvel " << options->version << " (build " << build << ") at "
                  << publisher.feedURL() << "\nto the simulated Mac in " << options->home.string()
                  << "\nstop with Ctrl-C" << std::endl;

        int received = 0;
        sigwait(&stop, &received);
    } catch (const std::exception& failure) {
        std::cerr << "zorvel-feed-server: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
