#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/BundleInfoFile.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

// A copy started from Downloads is really there, so "Move to Applications" moves it and asks to start the
// moved copy; the prompt names the copy as the person's home folder holds it.
TEST(MoveFromDownloads, TheCopyInDownloadsMovesIntoApplications) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app(loop, {home.path(), {}, std::filesystem::path("/Downloads/Zorvel.app")},
                               std::make_shared<simdesktop::DesignTokens>());
    ASSERT_TRUE(sim::BundleInfoFile::read(home / "Downloads/Zorvel.app"));
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    auto* prompt = qobject_cast<QQuickView*>(app.windows().visibleWindow("Move Zorvel"));
    ASSERT_NE(prompt, nullptr);
    auto* root = prompt->rootObject();
    EXPECT_EQ(root->property("sourcePath").toString(), "~/Downloads/Zorvel.app");

    QMetaObject::invokeMethod(root, "startMove");
    loop.advance(rt::seconds(1));
    EXPECT_EQ(root->property("error").toString(), "");
    EXPECT_TRUE(sim::BundleInfoFile::read(home / "Applications/Zorvel.app"));
    EXPECT_FALSE(std::filesystem::exists(home / "Downloads/Zorvel.app"));
    auto launches = app.mac().processLauncher->launches();
    EXPECT_TRUE(std::ranges::any_of(launches, [](const auto& launch) { return launch.executable == "/bin/sh"; }));
}

}  // namespace
