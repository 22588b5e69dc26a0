#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

TEST(DesktopStart, AnUnreadableSettingsFileIsShownAndAnOnboardedPersonIsNotOnboardedAgain) {
    testsupport::TemporaryFolder home;
    const auto data = home.path() / "Library" / "Application Support" / "Zorvel";
    std::filesystem::create_directories(data);
    rt::files::writeAtomically(data / "settings.json", "{ this is not JSON");
    rt::files::writeAtomically(data / "layout.json", "[]");  // another store loads: this person has been here

    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));

    ASSERT_TRUE(app.model());
    const auto& recovered = app.model()->recoveredFiles();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].fileName, "settings.json");
    EXPECT_TRUE(std::filesystem::exists(recovered[0].aside));
    EXPECT_TRUE(app.model()->settings().onboardingCompleted);
    EXPECT_EQ(app.windows().visibleWindow("Welcome to Zorvel"), nullptr);
}

}  // namespace
}  // namespace desktoptest
