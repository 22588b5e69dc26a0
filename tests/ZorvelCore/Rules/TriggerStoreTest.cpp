#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/SystemLog.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"

namespace zorvel {
namespace {

// "triggers.json" through the store: the default lies under the file, but a rule is never repaired.
TEST(TriggerStore, MissingRulesLoadAsEmptyButABrokenRuleSetsTheFileAside) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    ZorvelPaths paths = ZorvelPaths::at(folder.path());
    StoreEnvironment environment{paths,
                                 std::make_shared<StoreHealth>(AppEvents(paths, "/usr/bin/zorvel", loop)),
                                 std::make_shared<sim::SystemLog>(), loop};
    const auto file = paths.file("triggers.json");

    rt::files::writeAtomically(file, "{}");
    EXPECT_EQ(JSONStore<TriggerSet>::load(environment, file, TriggerSet{}), TriggerSet{});

    rt::files::writeAtomically(file, R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n",)"
                                     R"("condition":{"onBattery":{}},"action":{"revealHidden":{}}}]})");
    EXPECT_EQ(JSONStore<TriggerSet>::load(environment, file, TriggerSet{}), TriggerSet{});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(environment.health->recovered().size(), 1u);
}

}  // namespace
}  // namespace zorvel
