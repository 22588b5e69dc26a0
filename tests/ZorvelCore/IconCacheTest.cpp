#include <gtest/gtest.h>

#include <chrono>

#include "Platform/PngCodec.hpp"
#include "Runtime/Files.hpp"
#include "Sim/WorkspaceIcons.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/IconCache.hpp"

namespace {

namespace fs = std::filesystem;
using zorvel::IconCache;

// Running and installed applications by bundle location; nothing else.
struct Workspace : platform::Workspace {
    std::vector<platform::RunningApplication> running;
    std::map<std::string, fs::path> installed;

    std::vector<platform::RunningApplication> runningApplications() const override { return running; }
    std::optional<platform::RunningApplication> runningApplication(platform::ProcessId) const override {
        return {};
    }
    platform::ImageRef iconOfApplication(platform::ProcessId) const override { return nullptr; }
    std::optional<platform::RunningApplication> frontmostApplication() const override { return {}; }
    std::optional<fs::path> urlForApplication(const std::string& bundleID) const override {
        auto it = installed.find(bundleID);
        return it == installed.end() ? std::nullopt : std::optional(it->second);
    }
    platform::Subscription onDidLaunchApplication(ApplicationCallback) override { return {}; }
    platform::Subscription onDidTerminateApplication(ApplicationCallback) override { return {}; }
    platform::Subscription onDidActivateApplication(ApplicationCallback) override { return {}; }
};

struct IconCacheTest : ::testing::Test {
    testsupport::TemporaryFolder folder;
    zorvel::ZorvelPaths paths = zorvel::ZorvelPaths::at(folder / "Zorvel");
    std::shared_ptr<Workspace> workspace = std::make_shared<Workspace>();
    std::shared_ptr<sim::WorkspaceIcons> icons = std::make_shared<sim::WorkspaceIcons>();
    IconCache cache{paths, workspace, icons};

    platform::ImageRef red = platform::Image::filled(64, 64, 0xFF0000FF);
    platform::ImageRef blue = platform::Image::filled(64, 64, 0x0000FFFF);

    fs::path makeApp(const std::string& bundleID, const std::string& name) {
        const fs::path app = folder / "Applications" / name;
        fs::create_directories(app / "Contents/Resources");
        workspace->installed[bundleID] = app;
        return app;
    }
    void putGlyph(const fs::path& app, const std::string& file, const platform::Image& image) {
        rt::files::writeAtomically(app / "Contents/Resources" / file, *platform::encodePng(image));
    }
    bool samePixels(const platform::ImageRef& a, const platform::ImageRef& b) {
        return a && b && IconCache::normalizedPNG(*a) == IconCache::normalizedPNG(*b);
    }
};

TEST_F(IconCacheTest, OutermostApplicationPathEndsAtTheFirstAppComponent) {
    EXPECT_EQ(IconCache::outermostAppPath("/Applications/Outer.app/Contents/Library/LoginItems/Inner.app"),
              "/Applications/Outer.app");
    EXPECT_EQ(IconCache::outermostAppPath("/usr/local/bin/tool"), "/usr/local/bin/tool");
    EXPECT_EQ(IconCache::outermostAppPath("/Applications/Tool.APP/Contents"),
              "/Applications/Tool.APP/Contents");
    EXPECT_EQ(IconCache::outermostAppPath("//Applications//A.app/"), "/Applications/A.app");

    workspace->installed["com.inner"] = "/Installed/Outer.app/Contents/Inner.app";
    EXPECT_EQ(cache.outermostAppURL("com.inner"), fs::path("/Installed/Outer.app"));
    platform::RunningApplication copy;
    copy.bundleIdentifier = "com.inner";
    copy.bundleURL = "/Volumes/Copy/Other.app";
    workspace->running.push_back(copy);
    EXPECT_EQ(cache.outermostAppURL("com.inner"), fs::path("/Volumes/Copy/Other.app"));
    EXPECT_EQ(cache.outermostAppURL("com.nowhere"), std::nullopt);
}

TEST_F(IconCacheTest, TheMenuBarGlyphComesFirstInItsFixedOrderAsATemplate) {
    const fs::path app = makeApp("com.example", "Example.app");
    icons->setFileIcon(app, blue);
    putGlyph(app, "StatusIcon.png", *platform::Image::filled(16, 16, 0x00FF00FF));
    putGlyph(app, "MenuBarIcon.tiff", *platform::Image::filled(18, 18, 0x000000FF));
    EXPECT_EQ(IconCache::menuBarGlyphURL(app), app / "Contents/Resources/MenuBarIcon.tiff");

    auto best = cache.bestIcon("com.example", red);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->width, 18);
    EXPECT_TRUE(best->isTemplate);
    EXPECT_EQ(cache.bestIcon("com.example", red), best) << "an unchanged glyph file is loaded once";

    // A "@2x" file holds two pixels a point.
    putGlyph(app, "MenuBarIcon@2x.png", *platform::Image::filled(36, 36, 0x000000FF));
    best = cache.bestIcon("com.example", red);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->scale, 2);
    EXPECT_EQ(best->pointWidth(), 18);

    // A glyph that does not load is passed over for the installed icon, which follows the bundle's changes.
    rt::files::writeAtomically(app / "Contents/Resources/MenuBarIcon@2x.png", "");
    EXPECT_EQ(cache.bestIcon("com.example", red), blue);
    icons->setFileIcon(app, red);
    EXPECT_EQ(cache.bestIcon("com.example", blue), red);
}

TEST_F(IconCacheTest, GenericIconsNeverCountAndTheCacheIsTheLastResort) {
    const fs::path app = makeApp("com.plain", "Plain.app");  // no icon of its own: the generic one
    const auto generic = sim::WorkspaceIcons::genericApplicationIcon();
    EXPECT_EQ(cache.bestIcon("com.plain", red), red);
    EXPECT_EQ(cache.bestIcon("com.plain", generic), nullptr);

    cache.remember("com.plain", "Plain", red);
    EXPECT_TRUE(samePixels(cache.bestIcon("com.plain", generic), red));

    // Nothing installed, running or cached: the running icon when it is good, else nothing.
    EXPECT_EQ(cache.bestIcon("com.gone", blue), blue);
    EXPECT_EQ(cache.bestIcon("com.gone", sim::WorkspaceIcons::genericDocumentIcon()), nullptr);
    EXPECT_EQ(cache.bestIcon("com.gone", nullptr), nullptr);
}

TEST_F(IconCacheTest, RemembersNamesAndTheFirstGoodIconAcrossLaunches) {
    cache.remember("com.example/helper", "Helper", sim::WorkspaceIcons::genericApplicationIcon());
    EXPECT_EQ(cache.icon("com.example/helper"), nullptr);
    EXPECT_EQ(cache.name("com.example/helper"), "Helper");

    cache.remember("com.example/helper", "Helper", red);
    cache.remember("com.example/helper", "Helper", blue);  // a second good icon changes nothing
    const fs::path file = folder / "Zorvel/icons/com.example_helper.png";
    ASSERT_TRUE(fs::exists(file));
    auto stored = platform::decodePng(*rt::files::read(file));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 88);
    EXPECT_TRUE(samePixels(stored, red));
    EXPECT_EQ(cache.icon("com.example/helper"), red);

    // The same name again does not rewrite the names file.
    fs::remove(folder / "Zorvel/icon-names.json");
    cache.remember("com.example/helper", "Helper", nullptr);
    EXPECT_FALSE(fs::exists(folder / "Zorvel/icon-names.json"));
    cache.remember("com.example/helper", "Helper 2", nullptr);
    EXPECT_EQ(rt::files::read(folder / "Zorvel/icon-names.json"), R"({"com.example\/helper":"Helper 2"})");

    IconCache nextLaunch{paths, workspace, icons};
    EXPECT_EQ(nextLaunch.name("com.example/helper"), "Helper 2");
    EXPECT_TRUE(samePixels(nextLaunch.icon("com.example/helper"), red));
}

TEST_F(IconCacheTest, ALaunchThatSeesTheSameIconAgainLeavesItsFileAlone) {
    cache.remember("com.a", "A", red);
    const fs::path file = folder / "Zorvel/icons/com.a.png";
    const auto written = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, written);

    IconCache sameIcon{paths, workspace, icons};
    // Another image of the same picture.
    sameIcon.remember("com.a", "A", platform::Image::filled(64, 64, 0xFF0000FF));
    EXPECT_EQ(fs::last_write_time(file), written);

    IconCache newIcon{paths, workspace, icons};
    newIcon.remember("com.a", "A", blue);
    EXPECT_TRUE(samePixels(platform::decodePng(*rt::files::read(file)), blue));

    fs::remove(file);
    IconCache fileGone{paths, workspace, icons};
    fileGone.remember("com.a", "A", blue);
    EXPECT_TRUE(samePixels(platform::decodePng(*rt::files::read(file)), blue));
}

TEST_F(IconCacheTest, AnUnreadableNamesFileCountsAsEmpty) {
    fs::create_directories(folder / "Zorvel");
    rt::files::writeAtomically(folder / "Zorvel/icon-names.json", R"({"com.a": "A", "com.b": 2})");
    EXPECT_EQ(cache.name("com.a"), std::nullopt);
}

}  // namespace
