#include "Runtime/Uuid.hpp"
#include "Sim/HostIdentity.hpp"
#include "StoreFixture.hpp"
#include "ZorvelCore/DeviceIdentity.hpp"

namespace {

namespace fs = std::filesystem;
using namespace zorvel;

struct DeviceIdentityTest : StoreFixture {
    sim::HostIdentity macA{"Studio", "HW-A"};
    sim::HostIdentity macB{"Laptop", "HW-B"};
};

TEST_F(DeviceIdentityTest, AMissingIdIsMadeOnceAsAnUpperCaseUuid) {
    const std::string id = DeviceIdentity::workOut(environment(), macA);
    ASSERT_TRUE(rt::Uuid::parse(id));
    EXPECT_EQ(id, rt::Uuid::parse(id)->string());
    EXPECT_EQ(readFile("device-id"), id);
    EXPECT_EQ(writes, (decltype(writes){{"device-id", std::nullopt}}));
    EXPECT_EQ(DeviceIdentity::workOut(environment(), macA), id);
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(DeviceIdentityTest, AnIdFromAnyWriterIsTakenWithoutSurroundingWhiteSpace) {
    putFile("device-id", "  my-own-id\n");
    EXPECT_EQ(DeviceIdentity::workOut(environment(), macA), "my-own-id");
    EXPECT_TRUE(writes.empty());
}

TEST_F(DeviceIdentityTest, ADataFolderCopiedToAnotherMacGetsAnIdOfItsOwn) {
    const std::string original = DeviceIdentity::workOut(environment(), macA);
    const fs::path copy = folder / "Other Mac";
    fs::copy(folder / "Zorvel", copy, fs::copy_options::recursive);

    StoreEnvironment other{ZorvelPaths::at(copy), health, systemLog, loop};
    const std::string second = DeviceIdentity::workOut(other, macB);
    EXPECT_NE(second, original);
    EXPECT_EQ(DeviceIdentity::workOut(other, macB), second);
    EXPECT_EQ(DeviceIdentity::workOut(environment(), macA), original);
}

TEST_F(DeviceIdentityTest, AnIdThatCannotBeSavedIsLoggedReportedAndStillUsed) {
    rt::files::writeAtomically(folder / "Zorvel", "a file where the folder should be");
    const std::string id = DeviceIdentity::workOut(environment(), macA);
    EXPECT_TRUE(rt::Uuid::parse(id));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, "device-id");
    ASSERT_TRUE(writes[0].second);
    ASSERT_EQ(systemLog->lines().size(), 1u);
    EXPECT_TRUE(systemLog->lines()[0].starts_with("Zorvel: could not save device-id: "));
}

TEST_F(DeviceIdentityTest, TheNameFallsBackToThisMac) {
    EXPECT_EQ(DeviceIdentity::deviceName(macA), "Studio");
    const sim::HostIdentity nameless{"", std::nullopt};
    EXPECT_EQ(DeviceIdentity::deviceName(nameless), "This Mac");
}

}  // namespace
