#include <gtest/gtest.h>

#include "ZorvelUI/UpdateSession.hpp"

namespace zorvel {
namespace {

using Kind = UpdateSession::Stage::Kind;
using ActionKind = UpdateSession::ActionKind;

TEST(UpdateSessionTest, CloseMeansWhatTheStageSays) {
    struct Row {
        Kind stage;
        const char* called;
    };
    const Row rows[] = {{Kind::failed, "close"},   {Kind::checking, "cancel"},  {Kind::found, "later"},
                        {Kind::downloading, "cancel"}, {Kind::extracting, ""}, {Kind::ready, "later"},
                        {Kind::installing, ""},   {Kind::upToDate, "close"}};
    for (const auto& row : rows) {
        UpdateSession session("1.0");
        std::string called;
        const std::pair<ActionKind, const char*> names[] = {
            {ActionKind::install, "install"}, {ActionKind::later, "later"},     {ActionKind::skip, "skip"},
            {ActionKind::cancel, "cancel"},   {ActionKind::close, "close"},     {ActionKind::retry, "retry"},
            {ActionKind::learnMore, "learnMore"}};
        for (auto [kind, name] : names) session.setAction(kind, [&called, name] { called += name; });
        session.setStage(row.stage);
        session.requestClose();
        EXPECT_EQ(called, row.called) << static_cast<int>(row.stage);
    }
}

TEST(UpdateSessionTest, FractionIsTheDownloadOrTheExtractionShareOrNone) {
    UpdateSession session("1.0");
    session.setStage(Kind::downloading);
    session.setReceived(50);
    EXPECT_FALSE(session.fraction());  // no size yet: a moving bar
    session.setExpected(200);
    EXPECT_DOUBLE_EQ(*session.fraction(), 0.25);
    session.setReceived(300);
    EXPECT_DOUBLE_EQ(*session.fraction(), 1.0);

    session.setStage(Kind::extracting);
    EXPECT_FALSE(session.fraction());
    session.setExtraction(0.4);
    EXPECT_DOUBLE_EQ(*session.fraction(), 0.4);
    for (auto stage : {Kind::found, Kind::ready, Kind::installing}) {
        session.setStage(stage);
        EXPECT_FALSE(session.fraction());
    }
}

TEST(UpdateSessionTest, ValuesTellObserversOnlyOfChangesAndActionsAlways) {
    UpdateSession session("1.0");
    int stage = 0, notes = 0, actions = 0;
    QObject::connect(&session, &UpdateSession::stageChanged, [&] { ++stage; });
    QObject::connect(&session, &UpdateSession::notesChanged, [&] { ++notes; });
    QObject::connect(&session, &UpdateSession::actionsChanged, [&] { ++actions; });
    session.setStage(Kind::checking);
    EXPECT_EQ(stage, 0);
    session.setStage(UpdateSession::Stage::failed("a"));
    session.setStage(UpdateSession::Stage::failed("a"));
    session.setStage(UpdateSession::Stage::failed("b"));
    EXPECT_EQ(stage, 2);
    session.setNotes(ReleaseNotes{.intro = "x", .sections = {}, .closing = {}});
    session.setNotes(ReleaseNotes{.intro = "x", .sections = {}, .closing = {}});
    EXPECT_EQ(notes, 1);
    session.setAction(ActionKind::install, {});
    session.setAction(ActionKind::install, {});
    EXPECT_EQ(actions, 2);
}

}  // namespace
}  // namespace zorvel
