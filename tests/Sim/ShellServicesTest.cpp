#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/FileManager.hpp"
#include "Sim/HotKeyRegistry.hpp"
#include "Sim/ProcessRegistry.hpp"
#include "Support/PostedWork.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace mods = platform::hotKeyModifiers;

TEST(HotKeyRegistry, RefusesHeldCombinationsAndDeliversPressesOfItsOwn) {
    rt::VirtualLoop loop;
    sim::HotKeyRegistry keys(loop);
    keys.holdForOtherApplication(1, mods::command | mods::option);
    std::vector<std::uint32_t> pressed;
    keys.installHandler([&](platform::HotKeyIdentifier id) { pressed.push_back(id.id); });

    EXPECT_EQ(keys.registerHotKey(1, mods::command | mods::option, {0x5A4F5256, 1}).error(),
              platform::hotKeyExistsStatus);
    auto search = keys.registerHotKey(3, mods::command | mods::option, {0x5A4F5256, 2});
    ASSERT_TRUE(search);
    EXPECT_FALSE(keys.registerHotKey(3, mods::command | mods::option, {0x5A4F5256, 3}))
        << "a combination this app holds is refused the second time";

    EXPECT_FALSE(keys.press(1, mods::command | mods::option));
    EXPECT_TRUE(keys.press(3, mods::command | mods::option));
    loop.runUntilIdle();
    EXPECT_EQ(pressed, std::vector<std::uint32_t>{2});

    keys.unregisterHotKey(*search);
    EXPECT_FALSE(keys.press(3, mods::command | mods::option));
    EXPECT_TRUE(keys.registerHotKey(3, mods::command | mods::option, {0x5A4F5256, 4}));
}

platform::RunningApplication copyOfZorvel(platform::ProcessId pid) {
    platform::RunningApplication app;
    app.processIdentifier = pid;
    app.bundleIdentifier = "com.tamblewick.zorvel";
    app.localizedName = "Zorvel";
    return app;
}

TEST(ProcessRegistry, FindsLiveCopiesAndCarriesRequestsBetweenThem) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::set<platform::ProcessId> alive{100, 200};
    auto isAlive = [&](platform::ProcessId pid) { return alive.contains(pid); };
    auto folder = sim::ProcessRegistry::folderIn(home.path());
    sim::ProcessRegistry first(loop, folder, copyOfZorvel(100), isAlive);
    first.announce();
    std::vector<std::string> opened;
    int activations = 0;
    auto a = first.onActivate([&] { ++activations; });
    auto o = first.onOpenUrls([&](const std::vector<std::string>& urls) { opened = urls; });

    sim::ProcessRegistry second(loop, folder, copyOfZorvel(200), isAlive);
    auto running = second.runningApplications("com.tamblewick.zorvel");
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].processIdentifier, 100);
    EXPECT_TRUE(second.runningApplications("com.other").empty());

    EXPECT_FALSE(loop.nextDueTime()) << "a copy that waits for requests does not poll for them";
    second.openUrls(100, {"zorvel://settings/general"});
    second.activate(100);
    const auto sent = loop.now();
    ASSERT_TRUE(testsupport::runUntilPosted(loop, [&] { return activations == 1 && !opened.empty(); }));
    EXPECT_EQ(loop.now(), sent) << "requests arrive at once";
    EXPECT_EQ(opened, std::vector<std::string>{"zorvel://settings/general"});

    alive.erase(100);
    EXPECT_TRUE(second.runningApplications("com.tamblewick.zorvel").empty()) << "a dead process's entry is ignored";
}

TEST(SimFileManager, MapsTheMacsPathsIntoTheHomeAndTrashesWithFreshNames) {
    testsupport::TemporaryFolder home;
    sim::FileManager files(home.path());
    std::filesystem::create_directories(files.real("/Applications/Zorvel.app/Contents"));
    std::filesystem::create_directories(files.real("/Users/me/Downloads"));

    EXPECT_TRUE(files.isWritableFile("/Applications"));
    ASSERT_TRUE(files.copyItem("/Applications/Zorvel.app", "/Users/me/Downloads/Zorvel.app"));
    EXPECT_FALSE(files.copyItem("/Applications/Zorvel.app", "/Users/me/Downloads/Zorvel.app"))
        << "copying onto an existing item fails";
    ASSERT_TRUE(files.trashItem("/Applications/Zorvel.app"));
    ASSERT_TRUE(files.trashItem("/Users/me/Downloads/Zorvel.app"));
    EXPECT_TRUE(std::filesystem::exists(files.trashFolder() / "Zorvel.app"));
    EXPECT_TRUE(std::filesystem::exists(files.trashFolder() / "Zorvel 2.app"));

    files.makeReadOnly("/Applications");
    EXPECT_FALSE(files.isWritableFile("/Applications"));
    EXPECT_FALSE(files.removeItem("/Applications/Missing.app"));
}

}  // namespace
