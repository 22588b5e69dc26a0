// The consent to send problem reports, as "report.json" keeps it.
#include <gtest/gtest.h>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/Reports/ReportConsent.hpp"

namespace {

using zorvel::ReportConsent;

TEST(ReportConsent, ReadsOnlyATrueFlagAsOn) {
    struct Row {
        const char* file;  // null: no file
        bool allowed;
    };
    const Row rows[] = {
        {nullptr, false},
        {R"({"sendingAllowed": true})", true},
        {R"({"sendingAllowed": 1})", true},
        {R"({"sendingAllowed": 0})", false},
        {R"({"sendingAllowed": 2})", false},
        {R"({"sendingAllowed": "true"})", false},
        {R"({"sendingAllowed": null})", false},
        {R"({"other": true})", false},
        {R"([true])", false},
        {R"(true)", false},
        {"", false},
        {R"({"sendingAllowed": tr)", false},
    };
    for (const auto& row : rows) {
        testsupport::TemporaryFolder folder;
        if (row.file) rt::files::writeAtomically(folder / "report.json", row.file);
        EXPECT_EQ(ReportConsent(folder / "report.json").sendingAllowed(), row.allowed) << (row.file ? row.file : "none");
    }
}

TEST(ReportConsent, SetWritesTheOneMemberEveryTimeAndNotifiesOnlyChanges) {
    testsupport::TemporaryFolder folder;
    rt::files::writeAtomically(folder / "report.json", R"({"sendingAllowed": false, "older": 1})");
    ReportConsent consent(folder / "report.json");
    int heard = 0;
    consent.onChanged = [&] { ++heard; };

    consent.set(false);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(rt::files::read(folder / "report.json"), "{\n  \"sendingAllowed\" : false\n}");

    consent.set(true);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(rt::files::read(folder / "report.json"), "{\n  \"sendingAllowed\" : true\n}");
    EXPECT_TRUE(ReportConsent(folder / "report.json").sendingAllowed());

    consent.setSendingAllowedInMemory(false);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(consent.sendingAllowed());
    EXPECT_TRUE(ReportConsent(folder / "report.json").sendingAllowed());
}

TEST(ReportConsent, KeepsTheNewValueWhenTheFileCannotBeWritten) {
    testsupport::TemporaryFolder folder;
    ReportConsent consent(folder / "missing-folder" / "report.json");
    consent.set(true);
    EXPECT_TRUE(consent.sendingAllowed());
}

}  // namespace
