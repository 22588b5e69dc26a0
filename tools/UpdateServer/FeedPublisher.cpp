#include "UpdateServer/FeedPublisher.hpp"

#include <stdexcept>

#include "Runtime/Files.hpp"
#include "UpdateServer/FeedText.hpp"
#include "Updater/FeedReader.hpp"

namespace updatefixtures {

namespace fs = std::filesystem;

FeedPublisher::FeedPublisher(fs::path folder, std::string baseURL, updater::SigningKey key)
    : folder_(std::move(folder)), baseURL_(std::move(baseURL)), key_(std::move(key)) {
    fs::create_directories(folder_);
    writeFeed();
}

Published FeedPublisher::add(const Release& release) {
    Published published;
    const bool zip = release.format == ArchiveBuilder::Format::zip;
    const std::string name = "Zorvel-" + release.version + (zip ? ".zip" : ".tar.gz");
    published.archive = folder_ / name;
    ArchiveBuilder builder;
    auto info = release.extraInfo;
    info["CFBundleIdentifier"] = release.bundleIdentifier;
    info["CFBundleName"] = "Zorvel";
    info["CFBundleVersion"] = release.version;
    info["CFBundleShortVersionString"] = release.shortVersion.value_or(release.version);
    builder.app("Zorvel", info);
    if (release.archive) release.archive(builder);
    builder.write(published.archive, release.format);
    auto signature = key_.signFile(published.archive);
    if (!signature) throw std::runtime_error("could not sign " + published.archive.string());
    published.signature = *signature;
    if (release.afterSigning) release.afterSigning(published.archive);
    published.length = fs::file_size(published.archive);
    published.url = release.enclosureURL.value_or(baseURL_ + "/" + name);

    std::string item = "    <item>\n      <title>Zorvel " + xmlEscaped(release.shortVersion.value_or(release.version)) +
                       "</title>\n      <zu:version>" + xmlEscaped(release.version) + "</zu:version>\n";
    if (release.shortVersion)
        item += "      <zu:shortVersionString>" + xmlEscaped(*release.shortVersion) + "</zu:shortVersionString>\n";
    if (release.minimumSystemVersion)
        item += "      <zu:minimumSystemVersion>" + xmlEscaped(*release.minimumSystemVersion) +
                "</zu:minimumSystemVersion>\n";
    if (release.maximumSystemVersion)
        item += "      <zu:maximumSystemVersion>" + xmlEscaped(*release.maximumSystemVersion) +
                "</zu:maximumSystemVersion>\n";
    if (release.critical) item += "      <zu:criticalUpdate/>\n";
    if (release.informational) item += "      <zu:informationalUpdate/>\n";
    if (release.infoURL) item += "      <link>" + xmlEscaped(*release.infoURL) + "</link>\n";
    if (release.notesHTML) {
        auto notes = "notes-" + release.version + ".html";
        rt::files::writeAtomically(folder_ / notes, *release.notesHTML);
        item += "      <zu:releaseNotesLink>" + xmlEscaped(baseURL_ + "/" + notes) + "</zu:releaseNotesLink>\n";
    }
    if (release.descriptionHTML)
        item += "      <description>" + xmlEscaped(*release.descriptionHTML) + "</description>\n";
    item += "      <pubDate>Tue, 05 Jan 2027 10:00:00 +0000</pubDate>\n";
    updater::Enclosure enclosure{published.url, release.enclosureLength.value_or(published.length),
                                 "application/octet-stream", published.signature};
    if (release.omitLength) enclosure.length.reset();
    if (release.omitSignature) enclosure.signature.reset();
    item += "      <enclosure " + enclosureAttributes(enclosure) + "/>\n    </item>\n";
    items_.push_back(std::move(item));
    writeFeed();
    return published;
}

void FeedPublisher::writeFeedText(const std::string& xml) { rt::files::writeAtomically(folder_ / "appcast.xml", xml); }

void FeedPublisher::writeFeed() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" xmlns:zu=\"" +
                      std::string(updater::FeedReader::updatesNamespace) + "\">\n  <channel>\n    <title>Zorvel</title>\n";
    for (const auto& item : items_) xml += item;
    xml += "  </channel>\n</rss>\n";
    writeFeedText(xml);
}

}  // namespace updatefixtures
