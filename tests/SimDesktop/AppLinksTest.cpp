#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/OpenedUrls.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

TEST(AppLinks, ASettingsLinkHandedToTheSystemComesBackToTheAppAndOpensItsPane) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    app.model()->completeOnboarding();
    auto settle = [&] {
        loop.advance(rt::milliseconds(100));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };

    app.mac().openedUrls->open("ZORVEL://settings/profiles");
    settle();
    EXPECT_NE(app.windows().visibleWindow("Zorvel"), nullptr);
    EXPECT_EQ(app.model()->currentSettingsPane(), "profiles");

    app.mac().openedUrls->open("https://zorvel.tamblewick.com");  // the browser's, not the app's
    settle();
    EXPECT_EQ(app.model()->currentSettingsPane(), "profiles");
    EXPECT_EQ(app.mac().openedUrls->urls().back(), "https://zorvel.tamblewick.com");
}

}  // namespace
}  // namespace desktoptest
