#include <gtest/gtest.h>

#include "ZorvelCore/ByteCount.hpp"
#include "ZorvelUI/UpdateViewContent.hpp"
#include "ZorvelUI/UpdateViewModel.hpp"

namespace zorvel {
namespace {

using Kind = UpdateSession::Stage::Kind;
using Action = UpdateSession::ActionKind;
using Body = UpdateViewContent::Body;
using Notes = UpdateViewContent::Notes;

UpdateViewSettings fixedSettings() { return {"zorvel.tamblewick.com", LocalCalendar{"en_US", "UTC"}}; }

UpdateViewContent describe(const UpdateSession& session) { return describeUpdateView(session, fixedSettings()); }

// The footer as one line: "Skip This Version|~|Remind Me Later|Install*" (~ the flexible space, * Return).
std::string footerOf(const UpdateViewContent& view) {
    std::string line;
    auto add = [&line](const UpdateViewContent::FooterItem& item) {
        if (!line.empty()) line += "|";
        line += item.title;
        if (item.isDefault) line += "*";
    };
    for (const auto& item : view.leadingFooter) add(item);
    line += line.empty() ? "~" : "|~";
    for (const auto& item : view.trailingFooter) add(item);
    return line;
}

UpdateSession::Stage stage(Kind kind) { return {kind, {}}; }

ReleaseNotes someNotes() { return ReleaseNotes{std::nullopt, {{"", {"A **faster** bar"}}}, std::nullopt}; }

TEST(UpdateViewContentTest, EachStageHasItsHeadBodyAndFooter) {
    struct Row {
        UpdateSession::Stage stage;
        bool informational = false;
        bool critical = false;
        const char* kicker;
        const char* title;
        Body body;
        const char* footer;
    };
    const Row rows[] = {
        {stage(Kind::checking), false, false, "Checking for updates", "Looking for a newer Zorvel", Body::checking, "~|Cancel"},
        {stage(Kind::found), false, false, "Update available", "Zorvel v2.1", Body::notes,
         "Skip This Version|~|Remind Me Later|Install*"},
        {stage(Kind::found), true, false, "New version", "Zorvel v2.1", Body::notes,
         "Skip This Version|~|Remind Me Later|Learn More*"},
        {stage(Kind::found), false, true, "Update available", "Zorvel v2.1", Body::notes, "~|Remind Me Later|Install*"},
        {stage(Kind::downloading), false, false, "Updating", "Zorvel v2.1", Body::progressAndNotes, "~|Cancel"},
        {stage(Kind::extracting), false, false, "Updating", "Zorvel v2.1", Body::progressAndNotes, "~|Unpacking…"},
        {stage(Kind::ready), false, false, "Ready to install", "Zorvel v2.1", Body::notes,
         "~|Remind Me Later|Install and Relaunch*"},
        {stage(Kind::installing), false, false, "Updating", "Zorvel v2.1", Body::progressAndNotes, "~|Relaunching…"},
        {stage(Kind::upToDate), false, false, "Up to date", "You have the newest Zorvel", Body::upToDate, "~|OK*"},
        {UpdateSession::Stage::failed("The update server could not be reached."), false, false, "Update stopped",
         "The update did not finish", Body::failed, "~|Close|Try Again*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kicker + std::string(" / ") + row.footer);
        UpdateSession session("2.0");
        session.setOffered("2.1");
        session.setInformational(row.informational);
        session.setCritical(row.critical);
        session.setStage(row.stage);
        auto view = describe(session);
        EXPECT_EQ(view.kicker, row.kicker);
        EXPECT_EQ(view.title, row.title);
        EXPECT_EQ(view.body, row.body);
        EXPECT_EQ(footerOf(view), row.footer);
        bool offer = row.body == Body::notes || row.body == Body::progressAndNotes;
        EXPECT_EQ(view.versionLines, offer ? std::vector<std::string>{"You have v2.0"} : std::vector<std::string>{});
    }
}

TEST(UpdateViewContentTest, ButtonsRunTheirOwnActions) {
    UpdateSession session("2.0");
    session.setStage(Kind::found);
    auto view = describe(session);
    ASSERT_EQ(view.leadingFooter.size(), 1u);
    ASSERT_EQ(view.trailingFooter.size(), 2u);
    EXPECT_EQ(view.leadingFooter[0].action, Action::skip);
    EXPECT_EQ(view.trailingFooter[0].action, Action::later);
    EXPECT_EQ(view.trailingFooter[1].action, Action::install);
    session.setStage(UpdateSession::Stage::failed("x"));
    view = describe(session);
    EXPECT_EQ(view.trailingFooter[0].action, Action::close);
    EXPECT_EQ(view.trailingFooter[1].action, Action::retry);
    EXPECT_EQ(view.cardText, "x");
    for (auto action : {Action::install, Action::later, Action::skip, Action::cancel, Action::close, Action::retry,
                        Action::learnMore})
        EXPECT_EQ(actionNamed(actionName(action)), action);
    EXPECT_FALSE(actionNamed("delete"));
}

TEST(UpdateViewContentTest, VersionsTakeOneLeadingV) {
    struct Row {
        const char* offered;
        const char* current;
        const char* title;
        std::vector<std::string> lines;
    };
    const Row rows[] = {{"2.1", "2.0", "Zorvel v2.1", {"You have v2.0"}},
                        {"v2.1", "v2.0", "Zorvel v2.1", {"You have v2.0"}},
                        {"", "2.0", "Zorvel v", {}}};
    for (const auto& row : rows) {
        UpdateSession session(row.current);
        session.setOffered(row.offered);
        session.setStage(Kind::found);
        auto view = describe(session);
        EXPECT_EQ(view.title, row.title);
        EXPECT_EQ(view.versionLines, row.lines);
    }
    UpdateSession session("v3");
    session.setOffered("v3.1");
    session.setStage(Kind::upToDate);
    EXPECT_EQ(describe(session).cardText,
              "v3 is the newest version. When there is a newer one, Zorvel's menu and About say so.");
    session.setStage(Kind::installing);
    EXPECT_EQ(describe(session).progressLine, "Zorvel closes and opens again as v3.1 in a moment.");
    session.setReleased(rt::Date::fromCalendar(2026, 3, 4, 12, 0, 0));
    EXPECT_EQ(describe(session).versionLines, (std::vector<std::string>{"Released Mar 4, 2026", "You have v3"}));
}

TEST(UpdateViewContentTest, ProgressFollowsTheStage) {
    UpdateSession session("2.0");
    session.setStage(Kind::downloading);
    session.setReceived(1'500'000);
    auto view = describe(session);
    EXPECT_EQ(view.progressKicker, "Downloading");
    EXPECT_EQ(view.progressLine, "1.5 MB");  // size not known yet: a moving bar
    EXPECT_FALSE(view.fraction);
    session.setExpected(6'000'000);
    view = describe(session);
    EXPECT_EQ(view.progressLine, "1.5 MB of 6 MB");
    EXPECT_DOUBLE_EQ(*view.fraction, 0.25);
    session.setStage(Kind::extracting);
    view = describe(session);
    EXPECT_EQ(view.progressKicker, "Unpacking");
    EXPECT_EQ(view.progressLine, "Checking the signature and unpacking.");
    session.setStage(Kind::installing);
    EXPECT_EQ(describe(session).progressKicker, "Installing");
    session.setStage(Kind::checking);
    EXPECT_EQ(describe(session).cardText, "Asking zorvel.tamblewick.com for a newer version.");
}

TEST(UpdateViewContentTest, TheNotesCardShowsNotesOrSaysWhyNot) {
    struct Row {
        std::optional<ReleaseNotes> notes;
        std::optional<std::string> url;
        bool failed;
        Notes shows;
        std::optional<std::string> link;
    };
    const std::string vendorPage = "https://zorvel.tamblewick.com/notes/2.1.html";
    const Row rows[] = {
        {someNotes(), vendorPage, false, Notes::shown, "Open on zorvel.tamblewick.com"},
        {ReleaseNotes{}, vendorPage, false, Notes::loading, "Open on zorvel.tamblewick.com"},
        {std::nullopt, vendorPage, true, Notes::didNotLoad, "Open on zorvel.tamblewick.com"},
        {std::nullopt, std::nullopt, false, Notes::didNotLoad, std::nullopt},
        // The feed names the page: a page elsewhere is named as such, and only a web page gets a link.
        {std::nullopt, "HTTP://Notes.Example.org/z", false, Notes::loading, "Open on notes.example.org"},
        {std::nullopt, "javascript:alert(1)", false, Notes::loading, std::nullopt},
        {std::nullopt, "file:///etc/passwd", false, Notes::loading, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url.value_or("no address"));
        UpdateSession session("2.0");
        session.setStage(Kind::found);
        session.setNotes(row.notes);
        session.setNotesURL(row.url);
        session.setNotesFailed(row.failed);
        auto view = describe(session);
        EXPECT_EQ(view.notes, row.shows);
        EXPECT_EQ(view.notesLinkTitle, row.link);
        EXPECT_EQ(view.notesLinkURL.has_value(), row.link.has_value());
        if (row.shows == Notes::didNotLoad) {
            EXPECT_EQ(view.notesLine, "The notes for this version did not load here.");
        } else if (row.shows == Notes::loading) {
            EXPECT_EQ(view.notesLine, "Loading the notes…");
        }
    }
}

TEST(UpdateViewContentTest, AVersionOrHostFromTheFeedCannotTurnItsSentenceAround) {
    UpdateSession session("2.0");
    session.setOffered("\u05D2\u05E8\u05E1\u05D4 3\u202E");
    session.setNotesURL("https://\u05E9\u05DC\u05D5\u05DD.example/notes");
    session.setStage(Kind::found);
    const auto found = describe(session);
    session.setStage(Kind::installing);
    const auto installing = describe(session);
    const std::string version = "\u2068\u05D2\u05E8\u05E1\u05D4 3\u202E\u2069";
    const std::pair<std::string, std::string> rows[] = {
        {found.title, "Zorvel v" + version},
        {found.notesLinkTitle.value_or(""), "Open on \u2068\u05E9\u05DC\u05D5\u05DD.example\u2069"},
        {installing.progressLine, "Zorvel closes and opens again as v" + version + " in a moment."},
    };
    for (const auto& [made, expected] : rows) EXPECT_EQ(made, expected);
}

TEST(UpdateViewContentTest, FileSizesReadAsTheMacWritesThem) {
    const std::pair<std::uint64_t, const char*> rows[] = {
        {0, "Zero KB"},          {1, "1 byte"},           {532, "532 bytes"},         {1000, "1 KB"},
        {1499, "1 KB"},          {1500, "2 KB"},          {999'999, "1 MB"},          {1'000'000, "1 MB"},
        {12'345'678, "12.3 MB"}, {999'960'000, "1 GB"},   {1'234'567'890, "1.23 GB"}, {268'435'456, "268.4 MB"},
        {5'000'000'000'000, "5 TB"}};
    for (auto [bytes, text] : rows) EXPECT_EQ(fileSizeText(bytes), text) << bytes;
}

TEST(UpdateViewModelTest, ADownloadMovingOnLeavesTheFooterAndNotesAlone) {
    UpdateSession session("2.0");
    session.setStage(Kind::downloading);
    session.setExpected(1000);
    UpdateViewModel model(session, fixedSettings());
    int changed = 0, footer = 0, notes = 0;
    QObject::connect(&model, &UpdateViewModel::changed, [&changed] { ++changed; });
    QObject::connect(&model, &UpdateViewModel::footerChanged, [&footer] { ++footer; });
    QObject::connect(&model, &UpdateViewModel::notesChanged, [&notes] { ++notes; });
    session.setReceived(500);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(footer, 0);
    EXPECT_EQ(notes, 0);
    EXPECT_DOUBLE_EQ(model.fraction().toDouble(), 0.5);
    session.setStage(Kind::extracting);
    EXPECT_EQ(footer, 1);
    session.setNotes(someNotes());
    EXPECT_EQ(notes, 1);
    auto items = model.notes()["sections"].toList().at(0).toMap()["items"].toList();
    auto runs = items.at(0).toList();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[1].toMap()["text"].toString(), "faster");
    EXPECT_TRUE(runs[1].toMap()["bold"].toBool());

    int installs = 0;
    session.setAction(Action::install, [&installs] { ++installs; });
    model.run("install");
    model.run("no such action");
    EXPECT_EQ(installs, 1);
}

}  // namespace
}  // namespace zorvel
