#include "UpdateServer/SimulatedMacFeed.hpp"

#include "Sim/BundleInfoFile.hpp"
#include "Sim/TrustedRoots.hpp"
#include "Updater/UpdaterConfiguration.hpp"

namespace updatefixtures {

std::map<std::string, std::string> feedEntries(const FeedPublisher& publisher) {
    return {{updater::InfoKeys::feedURL, publisher.feedURL()},
            {updater::InfoKeys::publicKey, publisher.key().publicKey().base64()}};
}

std::map<std::string, std::string> prepareSimulatedMac(const std::filesystem::path& home,
                                                       const std::string& certificatePem,
                                                       const FeedPublisher& publisher) {
    bool trusted = false;
    for (const auto& root : sim::TrustedRoots::read(home)) trusted |= root == certificatePem;
    if (!trusted) sim::TrustedRoots::add(home, certificatePem);

    auto app = home / "Applications" / "Zorvel.app";
    auto installed = sim::BundleInfoFile::read(app).value_or(std::map<std::string, std::string>{
        {"CFBundleIdentifier", "com.tamblewick.zorvel"}, {"CFBundleShortVersionString", "1.0"}, {"CFBundleVersion", "100"}});
    for (auto& [key, value] : feedEntries(publisher)) installed[key] = value;
    sim::BundleInfoFile::write(app, installed);
    return installed;
}

}  // namespace updatefixtures
