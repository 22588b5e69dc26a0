#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "SampleSetup.hpp"
#include "Sim/CloudKeyValueStore.hpp"
#include "ZorvelCore/CloudSync.hpp"

namespace {

using namespace zorvel;
using Kind = CloudSync::Remote::Kind;
using Push = CloudSync::PushResult;

SyncedBundle bundle(double stamp, const char* device) {
    return SyncedBundle(rt::Date{stamp}, device, std::string("Mac ") + device,
                        SyncedSettings(sample::settings()), sample::layout({sample::item("com.a")}),
                        sample::profiles(), sample::triggers());
}

TEST(CloudSync, PushesReadsAndClearsAnInMemoryStore) {
    auto store = UbiquitousStore::inMemory(true);
    auto sync = CloudSync::make(store);
    EXPECT_EQ(sync->read(), CloudSync::Remote::absent());
    EXPECT_EQ(sync->push(bundle(1, "A")), Push::written);
    EXPECT_EQ(sync->read(), CloudSync::Remote::of(bundle(1, "A")));
    EXPECT_EQ(sync->pull(), bundle(1, "A"));

    // The same setup from another Mac at another time: nothing to write.
    EXPECT_EQ(sync->push(bundle(50, "B")), Push::unchanged);
    EXPECT_EQ(SyncedBundle::decode(*store.data(CloudSync::key)).deviceID, "A");

    auto changed = bundle(60, "B");
    changed.settings.hideZorvelIcon = true;
    EXPECT_EQ(sync->push(changed), Push::written);
    EXPECT_EQ(sync->pull(), changed);

    sync->clearRemote();
    EXPECT_EQ(sync->read(), CloudSync::Remote::absent());
}

TEST(CloudSync, WhatThisVersionCannotReadIsNewerAndNeverOverwritten) {
    auto store = UbiquitousStore::inMemory(true);
    auto sync = CloudSync::make(store);
    auto tagged = rt::json::parse(bundle(1, "A").encoded());
    tagged["format"] = "zorvel-sync-v2";
    auto stamped = rt::json::parse(bundle(1, "A").encoded());
    stamped["updatedAt"] = "2001-01-01T00:00:01.250Z";
    for (const std::string& foreign :
         {std::string("not json"), rt::json::write(tagged), rt::json::write(stamped),
          std::string(R"({"format":"zorvel-sync-v1"})")}) {
        store.set(foreign, CloudSync::key);
        EXPECT_EQ(sync->read().kind, Kind::newer) << foreign;
        EXPECT_EQ(sync->push(bundle(2, "A")), Push::refusedNewer);
        EXPECT_EQ(store.data(CloudSync::key), foreign);
        EXPECT_EQ(sync->pull(), std::nullopt);
    }
}

TEST(CloudSync, AnUnavailableStoreReadsAbsentAndPushesNothing) {
    auto store = UbiquitousStore::inMemory(false);
    store.set(bundle(1, "A").encoded(), CloudSync::key);
    auto sync = CloudSync::make(store);
    EXPECT_EQ(sync->read(), CloudSync::Remote::absent());
    EXPECT_EQ(sync->push(bundle(2, "B")), Push::unavailable);
    sync->start();
    EXPECT_FALSE(sync->isObserving());
    sync->clearRemote();
    EXPECT_TRUE(store.data(CloudSync::key));
}

struct TwoMacsSyncing : ::testing::Test {
    rt::VirtualLoop loop;
    std::shared_ptr<sim::Cloud> cloud = sim::Cloud::create(loop, rt::seconds(3));
    std::shared_ptr<sim::CloudKeyValueStore> storeA = sim::CloudKeyValueStore::create(cloud);
    std::shared_ptr<sim::CloudKeyValueStore> storeB = sim::CloudKeyValueStore::create(cloud);
    std::shared_ptr<CloudSync> a = CloudSync::make(UbiquitousStore::system(storeA));
    std::shared_ptr<CloudSync> b = CloudSync::make(UbiquitousStore::system(storeB));
    std::vector<std::string> heardOnA, heardOnB;

    void SetUp() override {
        a->onRemoteChange = [this](const SyncedBundle& bundle) { heardOnA.push_back(bundle.deviceID); };
        a->onNewerRemote = [this] { heardOnA.push_back("newer"); };
        b->onRemoteChange = [this](const SyncedBundle& bundle) { heardOnB.push_back(bundle.deviceID); };
        b->onNewerRemote = [this] { heardOnB.push_back("newer"); };
        a->start();
        b->start();
    }
};

TEST_F(TwoMacsSyncing, ABundlePushedOnOneMacArrivesOnTheOtherOnly) {
    ASSERT_TRUE(a->isAvailable() && b->isAvailable());
    EXPECT_EQ(a->push(bundle(1, "A")), Push::written);
    EXPECT_EQ(b->read(), CloudSync::Remote::absent());
    loop.advance(rt::seconds(3));
    EXPECT_EQ(heardOnB, std::vector<std::string>{"A"});
    EXPECT_TRUE(heardOnA.empty());
    EXPECT_EQ(b->pull(), bundle(1, "A"));

    EXPECT_EQ(b->push(bundle(2, "B")), Push::unchanged);
    auto changed = bundle(2, "B");
    changed.triggers = {};
    EXPECT_EQ(b->push(changed), Push::written);
    loop.advance(rt::seconds(3));
    EXPECT_EQ(heardOnA, std::vector<std::string>{"B"});
    EXPECT_EQ(a->pull(), changed);
}

TEST_F(TwoMacsSyncing, ForeignBytesCallTheNewerHandlerAndARemovalCallsNothing) {
    cloud->writeFromElsewhere(std::string(CloudSync::key),
                              sim::CloudValue{"{\"format\":\"zorvel-sync-v7\"}"});
    loop.advance(rt::seconds(3));
    EXPECT_EQ(heardOnA, std::vector<std::string>{"newer"});
    EXPECT_EQ(heardOnB, std::vector<std::string>{"newer"});

    a->clearRemote();
    loop.advance(rt::seconds(3));
    EXPECT_EQ(b->read(), CloudSync::Remote::absent());
    EXPECT_EQ(heardOnB, std::vector<std::string>{"newer"});
}

TEST_F(TwoMacsSyncing, StartIsIdempotentAndStopEndsWatching) {
    a->start();
    EXPECT_EQ(storeA->observerCount(), 1u);
    a->stop();
    EXPECT_EQ(storeA->observerCount(), 0u);
    b->push(bundle(1, "B"));
    loop.advance(rt::seconds(3));
    EXPECT_TRUE(heardOnA.empty());
    a->start();
    EXPECT_EQ(storeA->observerCount(), 1u);
    a.reset();
    EXPECT_EQ(storeA->observerCount(), 0u);
}

TEST(CloudSyncAvailability, NeedsAnAccountAndAWorkingExchange) {
    rt::VirtualLoop loop;
    auto cloud = sim::Cloud::create(loop);
    auto signedOut = sim::CloudKeyValueStore::create(cloud);
    signedOut->signOut();
    EXPECT_FALSE(UbiquitousStore::system(signedOut).isAvailable);

    auto unentitled = sim::CloudKeyValueStore::create(cloud);
    unentitled->setSynchronizeFails(true);
    EXPECT_FALSE(UbiquitousStore::system(unentitled).isAvailable);
    EXPECT_TRUE(unentitled->identityToken());
}

}  // namespace
