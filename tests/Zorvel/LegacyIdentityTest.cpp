#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "ShellFixture.hpp"
#include "Sim/ApplicationPreferences.hpp"
#include "Support/TestBundle.hpp"
#include "Zorvel/IdentityLog.hpp"
#include "Zorvel/LegacyIdentity.hpp"

namespace {

using namespace shelltest;
using zorvel::testing::TestBundle;

struct CarryOver {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::ApplicationPreferences> preferences = std::make_shared<sim::ApplicationPreferences>(home.path());
    std::shared_ptr<sim::ProcessLauncher> processes = std::make_shared<sim::ProcessLauncher>();
    std::vector<platform::ProcessId> terminated;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> records;

    class Running final : public platform::RunningApplications {
    public:
        explicit Running(CarryOver& owner) : owner_(owner) {}
        std::vector<platform::RunningApplication> runningApplications(const std::string& id) const override {
            if (id != "com.apple.systempreferences" || !systemSettingsRuns) return {};
            platform::RunningApplication app;
            app.processIdentifier = 77;
            return {app};
        }
        void activate(platform::ProcessId) override {}
        void openUrls(platform::ProcessId, const std::vector<std::string>&) override {}
        void terminate(platform::ProcessId pid) override { owner_.terminated.push_back(pid); }
        platform::Subscription onActivate(std::function<void()>) override { return {}; }
        platform::Subscription onOpenUrls(std::function<void(const std::vector<std::string>&)>) override { return {}; }
        platform::Subscription onTerminate(std::function<void()>) override { return {}; }
        bool systemSettingsRuns = true;

    private:
        CarryOver& owner_;
    };
    std::shared_ptr<Running> running = std::make_shared<Running>(*this);

    LegacyIdentity legacy() {
        return LegacyIdentity({preferences, std::make_shared<TestBundle>(TestBundle::application()),
                               processes, running, [](std::function<void()> work) { work(); }});
    }
    void adopt(std::vector<std::string> identifiers = {"app.zorvel.Zorvel"}) {
        legacy().adopt(identifiers, [this](const std::string& kind, std::map<std::string, std::string> fields) {
            records.emplace_back(kind, std::move(fields));
        });
    }
};

TEST(LegacyIdentity, CopiesPreferencesOnceKeepsCurrentValuesAndResetsPermissionsOnce) {
    CarryOver c;
    c.preferences->setValue("app.zorvel.Zorvel", "theme", "dark");
    c.preferences->setValue("app.zorvel.Zorvel", "width", 3);
    c.preferences->setValue("com.tamblewick.zorvel", "width", 5);
    c.adopt();
    EXPECT_EQ(*c.preferences->value("com.tamblewick.zorvel", "theme"), "dark");
    EXPECT_EQ(*c.preferences->value("com.tamblewick.zorvel", "width"), 5);
    EXPECT_EQ(c.processes->launches(),
              (std::vector<sim::ProcessLauncher::Launch>{
                  {"/usr/bin/tccutil", {"reset", "All", "app.zorvel.Zorvel"}, true}}));
    EXPECT_EQ(c.terminated, std::vector<platform::ProcessId>{77});
    ASSERT_EQ(c.records.size(), 2u);
    EXPECT_EQ(c.records[0].second,
              (std::map<std::string, std::string>{{"identifier", "app.zorvel.Zorvel"}, {"outcome", "cleared"}, {"status", "0"}}));
    EXPECT_EQ(c.records[1].first, "legacy-system-settings");

    c.preferences->setValue("app.zorvel.Zorvel", "later", true);
    c.adopt();
    EXPECT_FALSE(c.preferences->value("com.tamblewick.zorvel", "later")) << "a second start copies nothing";
    EXPECT_EQ(c.processes->launches().size(), 1u);
    EXPECT_EQ(c.records.size(), 2u);
}

TEST(LegacyIdentity, CarriesEveryKindOfValueOverAsItIsStored) {
    using Value = platform::PreferenceValue;
    const std::map<std::string, Value> earlier = {
        {"flag", true},
        {"count", 3},
        {"ratio", 3.0},
        {"name", "Zorvel"},
        {"token", Value::Data{0x00, 0xFF, 0x10}},
        {"seen", rt::Date{123456.5}},
        {"list", Value::Array{1, "two", 2.5}},
        {"window", Value::Dictionary{{"frame", Value::Array{0, 0, 640.5, 480}}, {"at", rt::Date{-1}}}},
    };
    CarryOver c;
    for (const auto& [key, value] : earlier) c.preferences->setValue("app.zorvel.Zorvel", key, value);
    c.adopt();
    for (const auto& [key, value] : earlier) EXPECT_EQ(c.preferences->value("com.tamblewick.zorvel", key), value) << key;
    EXPECT_TRUE(c.preferences->value("com.tamblewick.zorvel", "ratio")->as<double>()) << "3.0 stays a real";
}

TEST(LegacyIdentity, RecordsTheResetToolsOutcomes) {
    struct Case {
        const char* name;
        std::optional<platform::ProcessOutcome> answer;  // none: it fails to start
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"not found", platform::ProcessOutcome{70, "  tccutil: No such bundle identifier: -10814\n"},
         {{"identifier", "app.zorvel.Zorvel"},
          {"outcome", "old copy not found; its rows stay for the person to remove"},
          {"status", "70"}}},
        {"other failure", platform::ProcessOutcome{1, "error"},
         {{"identifier", "app.zorvel.Zorvel"}, {"outcome", "failed"}, {"status", "1"}}},
        {"no start", std::nullopt,
         {{"identifier", "app.zorvel.Zorvel"}, {"outcome", "failed"}, {"error", "launch path not accessible"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CarryOver c;
        c.running->systemSettingsRuns = false;
        if (test.answer) {
            c.processes->answer("/usr/bin/tccutil", *test.answer);
        } else {
            c.processes->failToStart("/usr/bin/tccutil", "launch path not accessible");
        }
        c.adopt();
        ASSERT_EQ(c.records.size(), 1u) << "no System Settings record when it does not run";
        EXPECT_EQ(c.records[0].second, test.expected);
    }
}

TEST(LegacyIdentity, NeverResetsTheCurrentIdentitysOwnPermissions) {
    CarryOver c;
    c.running->systemSettingsRuns = false;
    c.adopt({"COM.Tamblewick.Zorvel"});
    EXPECT_TRUE(c.processes->launches().empty());
    EXPECT_TRUE(c.records.empty());
}

TEST(IdentityLog, AppendsOneSortedLineARecordAndKeepsEarlierLines) {
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    IdentityLog log(ZorvelPaths::at(folder.path()), loop);
    log.record("legacy-system-settings", {{"outcome", "quit"}});
    log.record("legacy-permissions", {{"identifier", "a/b"}, {"kind", "replaced"}});
    EXPECT_EQ(rt::files::read(folder / "identity-log.jsonl"),
              "{\"at\":\"2026-01-01T09:00:00Z\",\"kind\":\"legacy-system-settings\",\"outcome\":\"quit\"}\n"
              "{\"at\":\"2026-01-01T09:00:00Z\",\"identifier\":\"a\\/b\",\"kind\":\"legacy-permissions\"}\n");
}

}  // namespace
