// zorvel-sign-update as the developer who publishes an update runs it.
#include <gtest/gtest.h>

#include <QProcess>

#include "Support/QtApp.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UpdateServer/ArchiveBuilder.hpp"
#include "Updater/FeedReader.hpp"
#include "Updater/Signature.hpp"

namespace {

namespace fs = std::filesystem;

struct Run {
    bool exited = false;
    int status = -1;
    std::string out;
    std::string err;
};

Run signUpdate(const QStringList& arguments) {
    testsupport::qtApp();
    QProcess process;
    process.start(ZORVEL_SIGN_UPDATE, arguments);
    Run run;
    if (!process.waitForFinished(60'000)) return run;
    run.exited = process.exitStatus() == QProcess::NormalExit;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

TEST(SignUpdateToolTest, MakesAnOwnerOnlyKeyAndAnEnclosureTheFeedReadsBackWhole) {
    testsupport::TemporaryFolder folder;
    const auto keyFile = folder / "signing.key";
    auto made = signUpdate({"--generate-key", arg(keyFile)});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    auto publicKey = updater::PublicKey::fromBase64(trimmed(made.out));
    ASSERT_TRUE(publicKey) << made.out;

    const auto archive = folder / "Zorvel-2.tar.gz";
    updatefixtures::ArchiveBuilder().app("Zorvel", {{"CFBundleVersion", "2"}}).write(archive);
    const std::string url = R"(https://updates.example.com/get?name=Zorvel-2.tar.gz&from="feed"<)";
    auto signedLine = signUpdate({arg(archive), "--key", arg(keyFile), "--url", QString::fromStdString(url)});
    ASSERT_EQ(signedLine.status, 0) << signedLine.err;

    // The printed attributes, dropped into a feed as they are.
    auto read = updater::FeedReader::read(
        std::string(R"(<?xml version="1.0" encoding="utf-8"?><rss version="2.0" xmlns:zu=")") +
        updater::FeedReader::updatesNamespace + R"("><channel><item><zu:version>2</zu:version><enclosure )" +
        trimmed(signedLine.out) + "/></item></channel></rss>");
    ASSERT_TRUE(read.feed) << read.problem << "\n" << signedLine.out;
    ASSERT_EQ(read.feed->items.size(), 1u);
    const auto& enclosure = read.feed->items[0].enclosure;
    ASSERT_TRUE(enclosure && enclosure->signature);
    EXPECT_EQ(enclosure->url, url);
    EXPECT_EQ(enclosure->length, fs::file_size(archive));
    EXPECT_EQ(updater::verifyFileSignature(archive, *enclosure->signature, *publicKey),
              updater::SignatureCheck::valid);
}

TEST(SignUpdateToolTest, AKeyFileThatCannotBeWrittenFailsLoudly) {
    testsupport::TemporaryFolder folder;
    const auto keyFile = folder / "missing" / "signing.key";
    auto made = signUpdate({"--generate-key", arg(keyFile)});
    EXPECT_TRUE(made.exited);
    EXPECT_EQ(made.status, 1);
    EXPECT_NE(made.err.find("cannot write the key file"), std::string::npos) << made.err;
    EXPECT_EQ(made.out, "");  // no public key of a private key that was not kept
}

}  // namespace
