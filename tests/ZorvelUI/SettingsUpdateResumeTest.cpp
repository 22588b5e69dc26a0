#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/ThisApplication.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/SettingsUpdateResume.hpp"

namespace zorvel {
namespace {

class Locations final : public platform::FileLocations {
public:
    explicit Locations(std::filesystem::path home) : home_(std::move(home)) {}
    std::filesystem::path homeDirectory() const override { return home_; }
    std::filesystem::path applicationSupportDirectory() const override { return home_ / "Support"; }

private:
    std::filesystem::path home_;
};

class NamedBundle final : public platform::MainBundle {
public:
    std::filesystem::path bundlePath() const override { return "/Applications/Zorvel.app"; }
    std::optional<std::string> bundleIdentifier() const override { return "com.tamblewick.zorvel"; }
    std::optional<std::string> infoValue(const std::string& key) const override {
        return key == "CFBundleName" ? std::optional<std::string>("Zorvel") : std::nullopt;
    }
};

class SettingsUpdateResumeTest : public ::testing::Test {
public:
    std::filesystem::path file() const { return resume.folder / SettingsUpdateResume::fileName; }
    rt::Date now() const { return rt::Date::fromWallTime(loop.wallNow()); }

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    std::shared_ptr<sim::SystemLog> log = std::make_shared<sim::SystemLog>();
    SettingsUpdateResume resume{{&loop, std::make_shared<sim::ThisApplication>(), std::make_shared<NamedBundle>(),
                                 std::make_shared<Locations>(home.path()), log}};
};

TEST_F(SettingsUpdateResumeTest, TheDefaultFolderIsApplicationSupportAndTheBundleName) {
    EXPECT_EQ(resume.folder, home / "Support" / "Zorvel");
}

TEST_F(SettingsUpdateResumeTest, ARememberedPaneOpensASecondAfterTheRestoreAndTheFileGoes) {
    resume.folder = home / "data";
    resume.pane = "spacing";
    resume.settingsVisible = [] { return true; };
    resume.remember();
    auto written = rt::files::read(file());
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->starts_with("{\"pane\":\"spacing\",\"writtenAt\":")) << *written;

    std::vector<std::string> opened;
    EXPECT_TRUE(resume.restore([&](std::string pane) { opened.push_back(pane); }));
    EXPECT_FALSE(std::filesystem::exists(file()));
    loop.advance(rt::seconds(0.99));
    EXPECT_TRUE(opened.empty());
    loop.advance(rt::seconds(0.01));
    EXPECT_EQ(opened, std::vector<std::string>{"spacing"});
    EXPECT_FALSE(resume.restore([&](std::string pane) { opened.push_back(pane); }));
}

TEST_F(SettingsUpdateResumeTest, OnlyAFreshWholeRecordWithAPaneIsHonoured) {
    struct Row {
        const char* name;
        std::string bytes;
        bool honoured;
    };
    auto record = [&](const std::string& pane, double age) {
        return SettingsUpdateResume::encode({pane, rt::Date{now().sinceReference - age}});
    };
    const Row rows[] = {
        {"599 s old", record("general", 599), true},
        {"600 s old", record("general", 600), false},
        {"from the future", record("general", -1), false},
        {"an empty pane", record("", 1), false},
        {"a pane that is no pane", record("nowhere", 1), true},
        {"without writtenAt", "{\"pane\":\"general\"}", false},
        {"not JSON", "pane=general", false},
        {"too large", record("general", 1) + std::string(4096, ' '), false},
        {"just small enough", record("general", 1) + std::string(4095 - record("general", 1).size(), ' '), true},
        {"other keys besides", "{\"pane\":\"about\",\"writtenAt\":" + std::to_string(now().sinceReference) +
                                   ",\"extra\":[1]}",
         true},
    };
    std::filesystem::create_directories(resume.folder);
    for (const auto& row : rows) {
        rt::files::writeAtomically(file(), row.bytes);
        EXPECT_EQ(SettingsUpdateResume::consume(file(), now()).has_value(), row.honoured) << row.name;
        EXPECT_FALSE(std::filesystem::exists(file())) << row.name;
    }
}

TEST_F(SettingsUpdateResumeTest, SettingsClosedRemovesAnOldRecordAndAFolderThatCannotBeMadeIsLogged) {
    resume.folder = home / "data";
    resume.settingsVisible = [] { return true; };
    resume.remember();
    resume.settingsVisible = [] { return false; };
    resume.remember();
    EXPECT_FALSE(std::filesystem::exists(file()));

    rt::files::writeAtomically(home / "a file", "");
    resume.folder = home / "a file" / "data";  // a folder inside a file cannot be made
    resume.settingsVisible = [] { return true; };
    resume.remember();
    ASSERT_FALSE(log->lines().empty());
    EXPECT_TRUE(log->lines().back().starts_with("Could not remember Settings for update: "));
}

}  // namespace
}  // namespace zorvel
