#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/CloudKeyValueStore.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using sim::Cloud;
using sim::CloudKeyValueStore;

struct TwoMacs : ::testing::Test {
    rt::VirtualLoop loop;
    std::shared_ptr<Cloud> cloud = Cloud::create(loop, rt::seconds(3));
    std::shared_ptr<CloudKeyValueStore> a = CloudKeyValueStore::create(cloud);
    std::shared_ptr<CloudKeyValueStore> b = CloudKeyValueStore::create(cloud);
    int changesOnA = 0, changesOnB = 0;

    void SetUp() override {
        a->addExternalChangeObserver([this] { ++changesOnA; });
        b->addExternalChangeObserver([this] { ++changesOnB; });
    }
};

TEST_F(TwoMacs, AWriteReachesTheOtherMacAfterTheDelayAndNotifiesOnlyThere) {
    a->setData("k", "one");
    EXPECT_EQ(a->data("k"), "one");
    EXPECT_EQ(b->data("k"), std::nullopt);

    loop.advance(rt::seconds(2.9));
    EXPECT_EQ(b->data("k"), std::nullopt);
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(b->data("k"), "one");
    EXPECT_EQ(changesOnB, 1);
    EXPECT_EQ(changesOnA, 0);

    b->removeObject("k");
    loop.advance(rt::seconds(3));
    EXPECT_EQ(a->data("k"), std::nullopt);
    EXPECT_EQ(changesOnA, 1);
}

TEST_F(TwoMacs, CrossingWritesEndWithTheLatestOnBothMacs) {
    a->setData("k", "from a");
    loop.advance(rt::seconds(1));
    b->setData("k", "from b");
    loop.advance(rt::seconds(5));
    EXPECT_EQ(a->data("k"), "from b");
    EXPECT_EQ(b->data("k"), "from b");
    EXPECT_EQ(changesOnA, 1);
    EXPECT_EQ(changesOnB, 0);
}

TEST_F(TwoMacs, ASignedOutMacHasNoTokenAndFallsOutOfStepUntilItSignsIn) {
    b->signOut();
    EXPECT_EQ(b->identityToken(), std::nullopt);
    EXPECT_FALSE(b->synchronize());

    a->setData("k", "one");
    b->setData("mine", "local only");
    loop.advance(rt::seconds(10));
    EXPECT_EQ(b->data("k"), std::nullopt);
    EXPECT_EQ(cloud->value("mine"), std::nullopt);

    b->signIn();
    EXPECT_TRUE(b->synchronize());
    loop.advance(rt::seconds(3));
    EXPECT_EQ(b->data("k"), "one");
    EXPECT_EQ(changesOnB, 1);
}

TEST_F(TwoMacs, AValueOfAnotherKindIsNotReadAsBytes) {
    cloud->writeFromElsewhere("k", sim::CloudValue{"text", false});
    loop.advance(rt::seconds(3));
    EXPECT_EQ(a->data("k"), std::nullopt);
    EXPECT_EQ(changesOnA, 1);
    EXPECT_EQ(changesOnB, 1);
}

TEST_F(TwoMacs, ARelaunchStartsFromTheLastLocalCopyAndThenCatchesUp) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.path() / "Library" / "SyncedPreferences" / "key-value-store.json";
    auto first = CloudKeyValueStore::create(cloud, "icloud-account", file);
    first->setData("k", std::string("mine\0\xff", 6));
    loop.advance(rt::seconds(5));
    first.reset();  // the app quits

    a->setData("k", "newer from a");
    auto relaunched = CloudKeyValueStore::create(cloud, "icloud-account", file);
    int changes = 0;
    relaunched->addExternalChangeObserver([&] { ++changes; });
    EXPECT_EQ(relaunched->data("k"), std::string("mine\0\xff", 6));  // what the store held when the app quit
    loop.advance(rt::seconds(3));
    EXPECT_EQ(relaunched->data("k"), "newer from a");
    EXPECT_EQ(changes, 1);
}

}  // namespace
