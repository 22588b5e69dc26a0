#include "ZorvelUI/Support/HeldBackgroundLoop.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class AppModelStores : public testsupport::ModelFixture {};

TEST_F(AppModelStores, FailuresAreShownOnceUntilTheNextSuccess) {
    start();
    loop.advance(rt::seconds(1));  // the start's own layout write is done
    health->noteWrite("layout.json", "disk full");
    loop.runUntilIdle();
    const auto firstFailure = model().unsavedFiles().at("layout.json");
    loop.advance(rt::seconds(5));
    health->noteWrite("layout.json", "still full");
    health->noteWrite("triggers.json", std::nullopt);  // never failed: nothing to record
    loop.runUntilIdle();
    EXPECT_EQ(model().unsavedFiles().at("layout.json"), firstFailure);
    ASSERT_EQ(events("file-not-saved").size(), 1u);
    EXPECT_EQ(events("file-not-saved")[0]["error"], "disk full");

    health->noteWrite("layout.json", std::nullopt);
    loop.runUntilIdle();
    EXPECT_TRUE(model().unsavedFiles().empty());
    EXPECT_EQ(events("file-saved-again").size(), 1u);
}

TEST_F(AppModelStores, OnlyASettingsWriteAfterASettingsChangeStampsTheSave) {
    start();
    health->noteWrite("settings.json", std::nullopt);
    loop.runUntilIdle();
    EXPECT_EQ(model().lastSavedAt(), std::nullopt);

    model().setIconClickOpensMenu(false);
    health->noteWrite("settings.json", "read-only volume");
    loop.runUntilIdle();
    EXPECT_EQ(model().lastSavedAt(), std::nullopt);

    loop.advance(rt::seconds(0.4));  // the store's own write succeeds now
    EXPECT_EQ(model().lastSavedAt(), rt::Date::fromWallTime(loop.wallNow()));
    EXPECT_TRUE(model().unsavedFiles().empty());
}

TEST_F(AppModelStores, TheFlushWritesChangesMadeJustBeforeQuitting) {
    start();
    loop.advance(rt::seconds(1));
    model().setAutoRehide(42);
    model().saveProfileFromCurrent("Last minute");
    model().flushStoresForTermination(1.0);
    EXPECT_EQ(rt::json::parse(readDataFile("settings.json"))["autoRehideSeconds"], 42);
    EXPECT_EQ(rt::json::parse(readDataFile("profiles.json"))["profiles"].size(), 1u);
}

TEST_F(AppModelStores, AnIdleQuitStillRewritesEveryStoreFileInOrder) {
    model();
    std::vector<std::string> written;
    health->setWriteListener([&](const std::string& file, const std::optional<std::string>&) { written.push_back(file); });
    model().flushStoresForTermination(1.0);
    EXPECT_EQ(written, (std::vector<std::string>{"layout.json", "settings.json", "profiles.json", "triggers.json"}));
    for (const auto& file : written) EXPECT_TRUE(std::filesystem::exists(dataFile(file))) << file;
}

TEST_F(AppModelStores, AFlushSlowerThanTheTimeOutIsLeftToFinishAfterIt) {
    auto hangingDisk = std::make_shared<testsupport::HeldBackgroundLoop>(loop);
    modelLoop = hangingDisk;
    start();
    loop.advance(rt::seconds(1));
    model().setAutoRehide(42);

    const auto before = loop.now();
    model().flushStoresForTermination(1.0);
    EXPECT_EQ(loop.now() - before, rt::seconds(1.0));  // the program goes on terminating after the time-out
    EXPECT_FALSE(std::filesystem::exists(dataFile("settings.json")));
    hangingDisk->runHeldWork();  // the abandoned flush still ends, with what it owns
    EXPECT_EQ(rt::json::parse(readDataFile("settings.json"))["autoRehideSeconds"], 42);
}

TEST_F(AppModelStores, DismissingRecoveredFilesEmptiesTheList) {
    writeDataFile("layout.json", "[{");
    start();
    ASSERT_EQ(model().recoveredFiles().size(), 1u);
    model().dismissRecoveredFiles();
    EXPECT_TRUE(model().recoveredFiles().empty());
    EXPECT_EQ(health->recovered().size(), 1u);
}

}  // namespace
}  // namespace zorvel
