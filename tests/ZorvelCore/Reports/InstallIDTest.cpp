// The install id: made once, read back, adopted from a beta, and never torn.
#include <gtest/gtest.h>


#include "Runtime/Files.hpp"
#include "Runtime/Uuid.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/Reports/InstallID.hpp"

namespace {

using zorvel::InstallID::value;

// The canonical text form: what the parser reads back writes the same, in upper case.
bool isUpperCaseUuid(const std::string& text) {
    auto parsed = rt::Uuid::parse(text);
    return text.size() == 36 && parsed && parsed->string() == text;
}

TEST(InstallID, IsMadeOnceAndReadBackCompact) {
    testsupport::TemporaryFolder home;
    auto folder = home / "Library/Application Support/Zorvel";
    auto first = value(folder);
    EXPECT_TRUE(isUpperCaseUuid(first)) << first;
    EXPECT_EQ(rt::files::read(folder / "install.json"), "{\"install\":\"" + first + "\"}");
    EXPECT_EQ(value(folder), first);
}

TEST(InstallID, ReadsWhatItCanAndRewritesWhatItCannot) {
    struct Row {
        const char* name;
        const char* install;  // null: no file
        const char* beta;     // null: no file
        const char* id;       // null: a new UUID
    };
    const Row rows[] = {
        {"any string is kept", R"({"install":"not-a-uuid"})", nullptr, "not-a-uuid"},
        {"an install file wins over a beta", R"({"install":"mine"})", R"({"install":"beta"})", "mine"},
        {"empty id", R"({"install":""})", nullptr, nullptr},
        {"a member that is not a string", R"({"install":"mine","runs":3})", nullptr, nullptr},
        {"not an object", R"(["mine"])", nullptr, nullptr},
        {"torn file", R"({"install":"mi)", nullptr, nullptr},
        {"beta with members of any type", nullptr, R"({"install":"from-beta","runs":3,"on":true})", "from-beta"},
        {"beta without an id", nullptr, R"({"install":7})", nullptr},
    };
    for (const auto& row : rows) {
        testsupport::TemporaryFolder folder;
        if (row.install) rt::files::writeAtomically(folder / "install.json", row.install);
        if (row.beta) rt::files::writeAtomically(folder / "beta.json", row.beta);
        auto id = value(folder.path());
        if (row.id) {
            EXPECT_EQ(id, row.id) << row.name;
        } else {
            EXPECT_TRUE(isUpperCaseUuid(id)) << row.name << ": " << id;
        }
        if (!row.install || !row.id)
            EXPECT_EQ(rt::files::read(folder / "install.json"), "{\"install\":\"" + id + "\"}") << row.name;
        else
            EXPECT_EQ(rt::files::read(folder / "install.json"), row.install) << row.name;
    }
}

TEST(InstallID, StillGivesAnIdWhenNothingCanBeWritten) {
    testsupport::TemporaryFolder folder;
    rt::files::writeAtomically(folder / "taken", "a file where the folder should be");
    auto id = value(folder / "taken");
    EXPECT_TRUE(isUpperCaseUuid(id));
    EXPECT_NE(value(folder / "taken"), id);
}

}  // namespace
