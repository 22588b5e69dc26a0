// The desktop program updating itself from a feed on loopback, as `scripts/run` does with the developer's feed
// server: the quiet check at launch finds the update, the update window offers it, Install exchanges the
// simulated Mac's Zorvel and asks for the relaunch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/BundleInfoFile.hpp"
#include "Sim/Mac.hpp"
#include "Sim/WorkspaceIcons.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "UpdateServer/SimulatedMacFeed.hpp"

namespace desktoptest {
namespace {

TEST(DesktopUpdate, AnUpdateFromALocalFeedIsOfferedInstalledAndZorvelStartsAgain) {
    testsupport::TemporaryFolder home;
    testsupport::TemporaryFolder served;
    auto certificate = updatefixtures::SelfSignedCertificate::make({"localhost", "127.0.0.1"});
    updatefixtures::LoopbackHttpsServer server(served.path(), certificate);
    updatefixtures::FeedPublisher publisher(served.path(), server.baseURL(), updater::SigningKey::generate());
    updatefixtures::prepareSimulatedMac(home.path(), certificate.certificatePem, publisher);
    publisher.add({.version = "101", .shortVersion = "1.1", .extraInfo = updatefixtures::feedEntries(publisher),
                   .notesHTML = "<body><h2>New</h2><li>A <b>quicker</b> search</li></body>"});

    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    // No icon in the strip: Qt Quick keeps the drawn icon's texture past the end of this process, which the leak
    // checker reports (the update window's own test draws one).
    app.mac().workspaceIcons->setFileIcon("/Applications/Zorvel.app", nullptr);
    ASSERT_FALSE(app.launch());
    // The feed is served in wall time, so the virtual clock goes no faster than the wall: run ahead, it would
    // reach the scheduled check a minute in while a loaded machine still fetches the quiet one, and that
    // background check takes the Install press as "nothing to show".
    const auto virtualStart = loop.now();
    QElapsedTimer sinceStart;
    sinceStart.start();
    auto pump = [&](const std::function<bool()>& done) {
        QElapsedTimer wall;
        wall.start();
        while (!done() && wall.elapsed() < 120'000) {  // generous: a loaded machine is slow
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (loop.now() - virtualStart < std::chrono::milliseconds(sinceStart.elapsed()))
                loop.advance(rt::milliseconds(5));
        }
        return done();
    };
    ASSERT_TRUE(pump([&] { return app.model()->updateStatus().availability.offered() == "1.1"; }));

    // What the About pane's and the menu's Install run.
    ASSERT_TRUE(app.model()->onInstallUpdate);
    app.model()->onInstallUpdate();
    // The window shows the offer.
    QWindow* window = nullptr;
    auto stage = [&]() -> QString {
        window = app.windows().visibleWindow("Zorvel Update");
        auto* view = qobject_cast<QQuickView*>(window);
        auto* root = view ? view->rootObject() : nullptr;
        auto* update = root ? root->property("update").value<QObject*>() : nullptr;
        return update ? update->property("stage").toString() : QString();
    };
    ASSERT_TRUE(pump([&] { return stage() == "found"; })) << stage().toStdString();
    QTest::keyClick(window, Qt::Key_Return);  // Install is the default button
    ASSERT_TRUE(pump([&] { return app.relaunchRequested(); }));

    auto installed = sim::BundleInfoFile::read(home / "Applications" / "Zorvel.app");
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->at("CFBundleShortVersionString"), "1.1");
    EXPECT_EQ(installed->at("UpdaterFeedURL"), publisher.feedURL());
}

}  // namespace
}  // namespace desktoptest
