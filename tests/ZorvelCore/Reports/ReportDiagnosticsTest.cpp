// The diagnostics text of a problem report: what each file contributes and what never leaves the Mac.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"

namespace {

using zorvel::ReportDiagnostics::snapshot;
using zorvel::ReportDiagnostics::withoutTitles;

TEST(ReportDiagnostics, BlanksTitleMembersAndRenumbersItemKeys) {
    struct Row {
        const char* line;
        const char* scrubbed;
    };
    const Row rows[] = {
        // Members sorted, no spaces; the title keys in any case, whatever their value.
        {R"j({"kind":"wifi", "title":"Wi-Fi", "attempts":{"item-com.example.app-menu-3":2}})j",
         R"j({"attempts":{"item-0-3":2},"kind":"wifi","title":"(title not sent)"})j"},
        {R"j({"Title":"Home","SSID":"HomeNet","Network":7,"DEVICE":null,"label":{"a":1},"Help":["x"]})j",
         R"j({"DEVICE":"(title not sent)","Help":"(title not sent)","Network":"(title not sent)","SSID":"(title not sent)","Title":"(title not sent)","label":"(title not sent)"})j"},
        // Where the engines name other apps.
        {R"j({"bundleID":"com.x","Name":"Mail","item":"com.y","unmovable":["a"],"moves":[{"what":"order:com.z","fromX":1}]})j",
         R"j({"Name":"(app not sent)","bundleID":"(app not sent)","item":"(app not sent)","moves":[{"fromX":1,"what":"(app not sent)"}],"unmovable":"(app not sent)"})j"},
        // The apps a drift run names after its kind, and a drift record's apps; other triggers and item lists stay.
        {R"j({"trigger":"drift:com.x,com.y","items":"com.x","outOfOrder":["com.x"],"givenUp":[],"Display":"iPad"})j",
         R"j({"Display":"(title not sent)","givenUp":"(app not sent)","items":"(apps not sent)","outOfOrder":"(app not sent)","trigger":"drift:(apps not sent)"})j"},
        {R"j({"trigger":"user-move","items":[{"midX":3,"section":"shown"}]})j",
         R"j({"items":[{"midX":3,"section":"shown"}],"trigger":"user-move"})j"},
        // Two item keys get different numbers; a bare "item-" keeps the word item.
        {R"j({"item-a-b-1":1,"item-c--2":2,"item-":3})j", R"j({"item-0-item":3,"item-1-1":1,"item-2-2":2})j"},
        // Every depth, arrays included; strings are never searched.
        {R"j([{"rows":[[{"title":"Mail","value":"title"}]]},"Title"])j",
         R"j([{"rows":[[{"title":"(title not sent)","value":"title"}]]},"Title"])j"},
        // Not an object or an array, or cut off: nothing of it is sent.
        {R"j("just a string")j", "(unparseable line not sent)"},
        {"42", "(unparseable line not sent)"},
        {"plain text", "(unparseable line not sent)"},
        {R"j({"title":"Wi-)j", "(unparseable line not sent)"},
        {"", "(unparseable line not sent)"},
    };
    for (const auto& row : rows) EXPECT_EQ(withoutTitles(row.line), row.scrubbed) << row.line;
}

TEST(ReportDiagnostics, RefusesNestingTooDeepToWalk) {
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(withoutTitles(deep), "(unparseable line not sent)");
}

TEST(ReportDiagnostics, SnapshotOfAnEmptyFolderHasEverySectionWithNothingInIt) {
    testsupport::TemporaryFolder folder;
    EXPECT_EQ(snapshot(folder / "absent", false),
              "Trusted   false\n"
              "\n===== diagnostics.json =====\n(none)\n"
              "\n===== events.jsonl =====\n(none)\n"
              "\n===== reconcile-log.jsonl =====\n(none)\n"
              "\n===== triggers-log.jsonl =====\n(none)\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

TEST(ReportDiagnostics, SnapshotTakesTheWholeEngineFileAndTheNewestLogLines) {
    testsupport::TemporaryFolder folder;
    rt::files::writeAtomically(folder / "diagnostics.json", "{\n  \"engine\" : \"classic\",\n  \"title\" : \"x\"\n}\n");
    rt::files::writeAtomically(folder / "events.jsonl", "");
    std::string reconcile;
    for (int i = 0; i < 450; ++i) reconcile += "{\"n\":" + std::to_string(i) + "}\n\n";
    rt::files::writeAtomically(folder / "reconcile-log.jsonl", reconcile);
    // A writer caught mid-line, and a file that is not UTF-8.
    rt::files::writeAtomically(folder / "triggers-log.jsonl", "{\"rule\":\"a\"}\n{\"rule\":\"Ho");
    std::string expectedReconcile;
    for (int i = 150; i < 450; ++i) expectedReconcile += "{\"n\":" + std::to_string(i) + "}" + (i < 449 ? "\n" : "");

    EXPECT_EQ(snapshot(folder.path(), true),
              "Trusted   true\n"
              "\n===== diagnostics.json =====\n{\"engine\":\"classic\",\"title\":\"(title not sent)\"}\n"
              "\n===== events.jsonl =====\n\n"
              "\n===== reconcile-log.jsonl =====\n" + expectedReconcile + "\n"
              "\n===== triggers-log.jsonl =====\n{\"rule\":\"a\"}\n(unparseable line not sent)\n");

    rt::files::writeAtomically(folder / "events.jsonl", "{\"a\":\"\xff\"}\n");
    EXPECT_NE(snapshot(folder.path(), true).find("===== events.jsonl =====\n(none)\n"), std::string::npos);
}

}  // namespace
