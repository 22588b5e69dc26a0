// Installing a downloaded update only while the person is not using Zorvel and nothing keeps it busy.
#include "UpdateFixture.hpp"

namespace updatetest {
namespace {

class UpdateAutoInstallTest : public UpdateFixture {
public:
    UpdateAutoInstallTest() {
        autoInstall->record = [this](const std::string& kind, const std::map<std::string, std::string>& fields) {
            records.push_back(kind + " " + fields.at("version"));
        };
        autoInstall->isBusy = [this] { return busy; };
        application->addWindow(settings);
    }
    void offer(const std::string& version = "1.2") {
        autoInstall->installWhenIdle(version, [this, version] { installed.push_back(version); });
    }

    std::shared_ptr<AppWindow> settings = std::make_shared<AppWindow>();
    std::vector<std::string> records;
    std::vector<std::string> installed;
    bool busy = false;
};

TEST_F(UpdateAutoInstallTest, InTheBackgroundItInstallsAtOnceAndLeavesNothingWatching) {
    application->resignActive();
    offer();
    EXPECT_EQ(installed, std::vector<std::string>{"1.2"});
    EXPECT_EQ(records, (std::vector<std::string>{"update-auto-install-waiting 1.2", "update-auto-installing 1.2"}));
    EXPECT_FALSE(autoInstall->isPending());
    EXPECT_FALSE(loop.nextDueTime());  // no timer left
}

TEST_F(UpdateAutoInstallTest, WhatCountsAsUse) {
    struct Row {
        const char* name;
        bool active, tracking, visible, key, minimised;
        bool inUse;
    };
    const Row rows[] = {
        {"active with a visible window", true, false, true, true, false, true},
        {"active, only windows that cannot be key", true, false, true, false, false, false},
        {"active, the window minimised", true, false, true, true, true, false},
        {"active, the window hidden", true, false, false, true, false, false},
        {"a menu open in the background", false, true, false, false, false, true},
        {"in the background", false, false, true, true, false, false},
    };
    for (const auto& row : rows) {
        if (row.active) {
            application->activate();
        } else {
            application->resignActive();
        }
        application->setTrackingEvents(row.tracking);
        settings->visible = row.visible;
        settings->key = row.key;
        settings->minimised = row.minimised;
        EXPECT_EQ(autoInstall->personIsUsingApp(), row.inUse) << row.name;
    }
}

TEST_F(UpdateAutoInstallTest, InUseItWaitsUntilAWindowClosesOrTheAppGoesToTheBackground) {
    offer();
    EXPECT_TRUE(installed.empty());
    settings->visible = false;
    application->windowWillClose();
    loop.advance(rt::seconds(0.99));
    EXPECT_TRUE(installed.empty());
    loop.advance(rt::seconds(0.01));
    EXPECT_EQ(installed, std::vector<std::string>{"1.2"});

    settings->visible = true;
    offer("1.3");
    application->resignActive();
    loop.advance(rt::seconds(1));
    EXPECT_EQ(installed, (std::vector<std::string>{"1.2", "1.3"}));
}

TEST_F(UpdateAutoInstallTest, RevealedItemsOrARearrangementKeepItWaitingUntilTheNextLook) {
    application->resignActive();
    busy = true;
    offer();
    EXPECT_TRUE(installed.empty());
    busy = false;
    loop.advance(rt::seconds(299));
    EXPECT_TRUE(installed.empty());
    loop.advance(rt::seconds(1));
    EXPECT_EQ(installed, std::vector<std::string>{"1.2"});
}

TEST_F(UpdateAutoInstallTest, ASecondOfferReplacesTheFirstAndKeepsWatching) {
    offer("1.2");
    offer("1.3");
    EXPECT_EQ(records, (std::vector<std::string>{"update-auto-install-waiting 1.2", "update-auto-install-waiting 1.3"}));
    application->resignActive();
    loop.advance(rt::seconds(1));
    EXPECT_EQ(installed, std::vector<std::string>{"1.3"});
    autoInstall->attempt();  // nothing pending: nothing
    autoInstall->finish();
    EXPECT_EQ(installed.size(), 1u);
}

TEST_F(UpdateAutoInstallTest, TheBusyTestIsAskedOnlyWhenThePersonIsNotUsingTheApp) {
    int asked = 0;
    autoInstall->isBusy = [&] {
        ++asked;
        return false;
    };
    offer();
    EXPECT_EQ(asked, 0);
    application->resignActive();
    loop.advance(rt::seconds(1));
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace updatetest
