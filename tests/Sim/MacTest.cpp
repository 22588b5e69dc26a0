#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

TEST(Mac, TwoMacsOnOneAccountShareItsCloudAndKeepTheirOwnHomes) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder homeA, homeB;
    auto first = sim::Mac::create(loop, homeA.path(), sim::defaultScenario());
    auto second = sim::Mac::create(loop, homeB.path(), sim::defaultScenario(), {.cloud = first->cloud});
    EXPECT_EQ(first->cloud, second->cloud);
    EXPECT_NE(first->cloudStore, second->cloudStore);
    EXPECT_EQ(first->world->fileRoot(), homeA.path());
    EXPECT_EQ(second->world->fileRoot(), homeB.path());
    EXPECT_FALSE(first->world->applications().all().empty());
}

TEST(Mac, AScenarioCanRefuseThisAppsActivation) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    auto scenario = sim::defaultScenario();
    scenario.faults.activationRefused = true;
    auto mac = sim::Mac::create(loop, home.path(), scenario);
    mac->application->activate();
    EXPECT_EQ(mac->application->activations(), 1);
    EXPECT_FALSE(mac->application->isActive());

    auto willing = sim::Mac::create(loop, home.path(), sim::defaultScenario());
    willing->application->activate();
    EXPECT_TRUE(willing->application->isActive());
}

}  // namespace
