#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "ShellFixture.hpp"
#include "Updater/Relaunch.hpp"

namespace {

using namespace shelltest;
namespace fs = std::filesystem;

struct Move {
    Shell shell;
    std::shared_ptr<MoveToApplicationsController> mover;
    std::vector<std::string> reports;

    explicit Move(const char* runningFrom = "/Downloads/Zorvel.app") {
        fs::create_directories(shell.files->real(runningFrom) / "Contents");
        rt::files::writeAtomically(shell.files->real(runningFrom) / "Contents/version", "new");
        shell.bundle->setBundlePath(runningFrom);
        mover = shell.services().makeMover(shell.model);
    }
    void existing(const char* path, const char* version) {
        fs::create_directories(shell.files->real(path));
        rt::files::writeAtomically(shell.files->real(path) / "version", version);
    }
    void move() {
        mover->show();
        shell.prompt->view.move([this](std::string message) { reports.push_back(std::move(message)); });
    }
    std::optional<std::string> installedVersion() {
        return rt::files::read(shell.files->real("/Applications/Zorvel.app/Contents/version"));
    }
};

TEST(MoveToApplications, NamesTheFolderItRunsFromAndShowsOneWindowAgain) {
    Move m;
    m.mover->show();
    m.mover->show();
    EXPECT_EQ(m.shell.prompt->presented, 2);
    EXPECT_EQ(m.shell.prompt->view.sourceFolder, "Downloads");
    EXPECT_NE(m.shell.prompt->view.message().find("running from your Downloads folder"), std::string::npos);
    EXPECT_EQ(m.shell.application->activations(), 2);
    m.shell.prompt->view.reveal();
    EXPECT_EQ(m.shell.revealed, std::vector<fs::path>{"/Downloads/Zorvel.app"});
}

TEST(MoveToApplications, ThePromptShowsEvenWhenTheAppMayNotComeForward) {
    Move m;
    m.shell.application->setRefusesActivation(true);
    m.mover->show();
    EXPECT_EQ(m.shell.prompt->presented, 1);
    EXPECT_EQ(m.shell.application->activations(), 1);
    EXPECT_FALSE(m.shell.application->isActive());
}

TEST(MoveToApplications, ReplacesAnOlderCopyClearsQuarantineTrashesTheSourceAndRelaunches) {
    Move m;
    m.existing("/Applications/Zorvel.app/Contents", "old");
    m.existing("/Applications/Zorvel.app.moving", "leftover");
    m.move();
    EXPECT_TRUE(m.reports.empty());
    EXPECT_EQ(m.installedVersion(), "new");
    EXPECT_FALSE(m.shell.files->fileExists("/Applications/Zorvel.app.moving"));
    EXPECT_FALSE(m.shell.files->fileExists("/Downloads/Zorvel.app"));
    EXPECT_EQ(rt::files::read(m.shell.files->trashFolder() / "Zorvel.app.replaced/Contents/version"), "old");
    EXPECT_EQ(rt::files::read(m.shell.files->trashFolder() / "Zorvel.app/Contents/version"), "new");
    auto launches = m.shell.processes->launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0], (sim::ProcessLauncher::Launch{
                               "/usr/bin/xattr", {"-dr", "com.apple.quarantine", "/Applications/Zorvel.app"}, true}));
    EXPECT_EQ(launches[1], (sim::ProcessLauncher::Launch{"/bin/sh",
                                                         {"-c", updater::Relaunch::script,
                                                          "/Applications/Zorvel.app"},
                                                         false}));
    EXPECT_EQ(m.shell.application->terminationRequests(), 1);
}

TEST(MoveToApplications, AFailedMoveLeavesTheOlderCopyInstalled) {
    Move m;
    m.existing("/Applications/Zorvel.app/Contents", "old");
    // The older copy is already set aside when the new one fails to take its place.
    m.shell.files->failNextMoveTo("/Applications/Zorvel.app", "The volume is full.");
    m.move();
    ASSERT_EQ(m.reports.size(), 1u);
    EXPECT_TRUE(m.reports[0].starts_with("Zorvel couldn't be moved: The volume is full."));
    EXPECT_TRUE(m.reports[0].ends_with(" Show Zorvel in Finder and drag it to Applications."));
    EXPECT_EQ(m.installedVersion(), "old");
    EXPECT_FALSE(m.shell.files->fileExists("/Applications/Zorvel.app.replaced"));
    EXPECT_FALSE(fs::exists(m.shell.files->trashFolder() / "Zorvel.app"));
    EXPECT_TRUE(m.shell.files->fileExists("/Downloads/Zorvel.app"));
    EXPECT_EQ(m.shell.application->terminationRequests(), 0);
}

TEST(MoveToApplications, AMoveThatCannotCopyTouchesNothingInstalled) {
    Move m;
    m.existing("/Applications/Zorvel.app/Contents", "old");
    fs::remove_all(m.shell.files->real("/Downloads/Zorvel.app"));  // the running copy vanished meanwhile
    m.move();
    ASSERT_EQ(m.reports.size(), 1u);
    EXPECT_EQ(m.installedVersion(), "old");
    EXPECT_EQ(m.shell.application->terminationRequests(), 0);
}

TEST(MoveToApplications, AReadOnlyApplicationsFolderTouchesNothing) {
    Move m;
    m.shell.files->makeReadOnly("/Applications");
    m.move();
    EXPECT_EQ(m.reports, std::vector<std::string>{"This account can't add apps to Applications. Show Zorvel in Finder "
                                                  "and drag it there; Finder asks for an administrator."});
    EXPECT_TRUE(m.shell.files->fileExists("/Downloads/Zorvel.app"));
    EXPECT_TRUE(m.shell.processes->launches().empty());
}

TEST(MoveToApplications, ATranslocatedCopyMovesTheOriginalItWasLaunchedFrom) {
    Move m("/Downloads/Zorvel.app");
    m.shell.bundle->setBundlePath("/private/var/folders/xy/AppTranslocation/1234/d/Zorvel.app");
    auto services = m.shell.services();
    MoveToApplicationsServices moveServices{m.shell.application, m.shell.bundle, m.shell.files, m.shell.processes,
                                            [](const fs::path&) { return fs::path("/Downloads/Zorvel.app"); },
                                            nullptr,
                                            [&](MoveView view) {
                                                m.shell.prompt = std::make_shared<PromptWindow>(std::move(view));
                                                return m.shell.prompt;
                                            }};
    m.mover = std::make_shared<MoveToApplicationsController>(moveServices, m.shell.model);
    m.move();
    EXPECT_EQ(m.shell.prompt->view.source, "/Downloads/Zorvel.app");
    EXPECT_EQ(m.installedVersion(), "new");
    EXPECT_FALSE(m.shell.files->fileExists("/Downloads/Zorvel.app"));
}

}  // namespace
