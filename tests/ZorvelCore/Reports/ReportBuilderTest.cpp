// The report's request body, its size cap, the service's answer and the plain report text.
#include <gtest/gtest.h>

#include "Runtime/Json.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"

namespace {

namespace report = zorvel::ReportProblem;
using report::Builder::body;

const report::Facts facts{.bundleID = "app.zorvel.Zorvel", .version = "1.2", .build = "42",
                          .macOS = "Version 15.3 (Build 24D60)", .machine = "MacBookPro18,3"};

TEST(ReportBuilder, BodyIsCompactSortedStringsWithTheTextTrimmed) {
    auto sent = body("  \n\tIcons stayed hidden.\n \n", "Zorvel", "INSTALL-1", "Trusted   true\n", facts);
    EXPECT_EQ(sent,
              R"j({"appName":"Zorvel","build":"42","bundleId":"app.zorvel.Zorvel","diagnostics":"Trusted   true\n",)j"
              R"j("installId":"INSTALL-1","macOS":"Version 15.3 (Build 24D60)","machine":"MacBookPro18,3",)j"
              R"j("text":"Icons stayed hidden.","version":"1.2"})j");
}

struct Sized {
    std::string diagnostics;
    std::string text;
};

// A body of exactly `bodyBytes` whose diagnostics take one byte a character.
Sized sized(std::size_t bodyBytes, const std::string& text = "What happened") {
    auto empty = body(text, "Zorvel", "ID", "", facts).size();
    return {std::string(bodyBytes - empty, 'd'), text};
}

TEST(ReportBuilder, CutsTheOldestDiagnosticsToFitAndSaysHowMany) {
    auto input = sized(300'000);
    auto parsed = rt::json::parse(body(input.text, "Zorvel", "ID", input.diagnostics, facts));
    auto diagnostics = parsed["diagnostics"].get<std::string>();
    EXPECT_TRUE(diagnostics.starts_with("[\xE2\x80\xA6 45024 earlier characters trimmed to fit \xE2\x80\xA6]\n"))
        << diagnostics.substr(0, 80);
    EXPECT_LE(rt::json::write(parsed).size(), report::Builder::bodyCap);
    EXPECT_EQ(parsed["text"], "What happened");

    // At the cap nothing is cut.
    auto atCap = sized(report::Builder::bodyCap);
    EXPECT_EQ(body(atCap.text, "Zorvel", "ID", atCap.diagnostics, facts).size(), report::Builder::bodyCap);
}

TEST(ReportBuilder, SendsNoDiagnosticsWhenTheTextAloneFillsTheBody) {
    std::string text(report::Builder::bodyCap, 't');
    auto parsed = rt::json::parse(body(text, "Zorvel", "ID", std::string(5000, 'd'), facts));
    EXPECT_EQ(parsed["diagnostics"], "");
    EXPECT_EQ(parsed["text"].get<std::string>().size(), text.size());
}

TEST(ReportBuilder, CountsCharactersNotBytesAndKeepsTheRestWhole) {
    // Two-byte characters: whatever is cut, the rest is still valid text.
    std::string diagnostics;
    for (int i = 0; i < 150'000; ++i) diagnostics += "\xC3\xA9";
    auto sent = body("x", "Zorvel", "ID", diagnostics, facts);
    EXPECT_LE(sent.size(), report::Builder::bodyCap);
    auto kept = rt::json::parse(sent)["diagnostics"].get<std::string>();
    EXPECT_TRUE(kept.starts_with("[\xE2\x80\xA6 "));
    EXPECT_TRUE(kept.ends_with("\xC3\xA9\xC3\xA9"));
}

TEST(ReportBuilder, ReadsTheIdAndTheErrorOnlyAsStringsOfAnObject) {
    struct Row {
        const char* answer;
        std::optional<std::string> id;
        std::optional<std::string> error;
    };
    const Row rows[] = {
        {R"({"id":"R-7K3QXM"})", "R-7K3QXM", std::nullopt},
        {R"({"id":""})", "", std::nullopt},
        {R"({"id":12345})", std::nullopt, std::nullopt},
        {R"({"error":"Busy"})", std::nullopt, "Busy"},
        {R"(["id"])", std::nullopt, std::nullopt},
        {"<html>Bad Gateway</html>", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(report::Builder::reportID(row.answer), row.id) << row.answer;
        EXPECT_EQ(report::Builder::serviceError(row.answer), row.error) << row.answer;
    }
}

TEST(ReportBuilder, ReportTextLinesUpItsLabelsAndCarriesTheWholeDiagnostics) {
    EXPECT_EQ(report::reportText("Zorvel", facts, "INSTALL-1", "\n Icons stayed hidden. \n", "Trusted   true\n"),
              "Zorvel problem report\n"
              "Version   1.2 (42)\n"
              "macOS     Version 15.3 (Build 24D60)\n"
              "Mac       MacBookPro18,3\n"
              "Install   INSTALL-1\n"
              "\n"
              "What happened:\n"
              "Icons stayed hidden.\n"
              "\n"
              "===== diagnostics =====\n"
              "Trusted   true\n");
}

}  // namespace
