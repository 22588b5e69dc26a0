// The user driver: what the window shows of each framework callback, and the replies the person's actions give.
#include "UpdateFixture.hpp"

namespace updatetest {
namespace {

using updater::UpdateChoice;
using updater::UpdateState;
using Kind = UpdateSession::Stage::Kind;
using Action = UpdateSession::ActionKind;

class UpdateDriverTest : public UpdateFixture {
public:
    UpdateDriver& driver() { return controller()->updateDriver(); }
    UpdateSession& session() { return driver().session(); }

    // A reply that counts its answers.
    std::function<void(UpdateChoice)> recording() {
        return [this](UpdateChoice choice) { replies.push_back(choice); };
    }

    static updater::FeedItem offer(const std::string& version) {
        updater::FeedItem item;
        item.version = version + "0";
        item.shortVersion = version;
        item.date = rt::Date{800000000};
        item.infoURL = "https://zorvel.tamblewick.com/" + version;
        item.releaseNotesURL = "https://zorvel.tamblewick.com/notes/" + version;
        return item;
    }

    std::vector<UpdateChoice> replies;
    int acknowledged = 0;
    int cancelled = 0;
};

TEST_F(UpdateDriverTest, APersonsUpdateRunsInOneWindowWithEachReplyOnce) {
    driver().checkStartedByPerson([this] { ++cancelled; });
    EXPECT_EQ(session().stage().kind, Kind::checking);
    EXPECT_TRUE(window->visible);

    driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, true}, recording());
    EXPECT_EQ(session().stage().kind, Kind::found);
    EXPECT_EQ(session().offered(), "1.2");
    EXPECT_EQ(session().current(), "1.0");
    EXPECT_EQ(session().released(), rt::Date{800000000});
    EXPECT_EQ(session().notesURL(), "https://zorvel.tamblewick.com/notes/1.2");

    session().run(Action::install);
    session().run(Action::install);
    EXPECT_EQ(replies, std::vector<UpdateChoice>{UpdateChoice::install});
    EXPECT_EQ(session().stage().kind, Kind::downloading);  // shown before the framework says so
    EXPECT_EQ(session().received(), 0u);

    driver().downloadStarted([this] { ++cancelled; });
    driver().downloadReceived(100);  // before the length is known
    driver().downloadLengthKnown(1000);
    driver().downloadReceived(150);
    EXPECT_EQ(session().received(), 250u);
    EXPECT_EQ(session().fraction(), 0.25);
    driver().extractionStarted();
    driver().extractionProgressed(0.5);
    EXPECT_EQ(session().fraction(), 0.5);

    driver().readyToInstall(recording());  // the install was chosen already: no second question
    EXPECT_EQ(replies, (std::vector<UpdateChoice>{UpdateChoice::install, UpdateChoice::install}));
    EXPECT_EQ(session().stage().kind, Kind::installing);
    driver().installing(false, [] {});
    driver().installedAndRelaunched(true, [this] { ++acknowledged; });
    EXPECT_EQ(acknowledged, 1);
    EXPECT_FALSE(window->visible);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(log->lines().back(), "Zorvel update: installing 1.2");
}

TEST_F(UpdateDriverTest, BackgroundFindingsAreNeverShown) {
    driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, false}, recording());
    driver().updateFound(offer("1.2"), {UpdateState::Stage::downloaded, false}, recording());  // installs not in force
    EXPECT_EQ(replies, (std::vector<UpdateChoice>{UpdateChoice::dismiss, UpdateChoice::dismiss}));
    driver().noUpdateFound({}, [this] { ++acknowledged; });
    driver().updateFailed({updater::UpdateError::domain, 1000, "x"}, [this] { ++acknowledged; });
    EXPECT_EQ(acknowledged, 2);
    EXPECT_EQ(window->shows, 0);
    EXPECT_EQ(log->lines()[0], "Zorvel update: 1.2 found quietly, left to the menu row");
}

TEST_F(UpdateDriverTest, ADownloadedBackgroundFindingWaitsForTheIdleInstaller) {
    storedSettings.downloadUpdatesAutomatically = true;
    launch();
    auto settings = std::make_shared<AppWindow>();
    application->addWindow(settings);
    driver().updateFound(offer("1.2"), {UpdateState::Stage::downloaded, false}, recording());
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(autoInstall->isPending());

    settings->visible = false;
    application->windowWillClose();
    loop.advance(rt::seconds(0.9));
    EXPECT_TRUE(replies.empty());
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(replies, std::vector<UpdateChoice>{UpdateChoice::install});
    // The framework's question at ready is answered without the window.
    driver().readyToInstall(recording());
    EXPECT_EQ(replies.back(), UpdateChoice::install);
    EXPECT_EQ(window->shows, 0);
}

TEST_F(UpdateDriverTest, ErrorsReachThePersonOnlyWhileTheyWatch) {
    driver().checkStartedByPerson([] {});
    driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, true}, recording());
    driver().updateFailed({updater::UpdateError::domain, 2001, "short"}, [this] { ++acknowledged; });
    EXPECT_EQ(session().stage(), UpdateSession::Stage::failed(
                                     "The download from zorvel.tamblewick.com stopped partway. Check that this Mac is "
                                     "online, then press Try Again."));
    session().run(Action::install);  // the offer's reply went with the error
    EXPECT_TRUE(replies.empty());

    int retries = 0;
    driver().retry = [&] { ++retries; };
    session().run(Action::retry);
    session().run(Action::retry);
    EXPECT_EQ(acknowledged, 1);
    EXPECT_EQ(retries, 2);
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(log->lines()[2], "Zorvel update error: com.tamblewick.zorvel.updates 2001");
}

TEST_F(UpdateDriverTest, ExplainNamesEachCodeFamily) {
    struct Row {
        std::string domain;
        int code;
        const char* starts;
    };
    const std::string ours = updater::UpdateError::domain;
    const Row rows[] = {
        {ours, 1000, "zorvel.tamblewick.com did not answer"},
        {ours, 1002, "zorvel.tamblewick.com did not answer"},
        {ours, 1003, "This copy is running from the disk image"},
        {ours, 1005, "This copy is running from the disk image"},
        {ours, 2000, "The download from zorvel.tamblewick.com stopped partway"},
        {ours, 3000, "The download did not pass Zorvel's signature check"},
        {ours, 3002, "The download did not pass Zorvel's signature check"},
        {ours, 4012, "macOS did not let Zorvel replace itself"},
        {ours, 3003, "its own description"},
        {"NSURLErrorDomain", 1000, "its own description"},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(driver().explain({row.domain, row.code, "its own description"}).starts_with(row.starts))
            << row.domain << " " << row.code;
}

TEST_F(UpdateDriverTest, EachActionAnswersAndClosesAsItsRoleSays) {
    struct Row {
        const char* name;
        Action action;
        std::vector<UpdateChoice> replies;
        int acknowledged;
        bool windowStays;
    };
    const Row rows[] = {
        {"later", Action::later, {UpdateChoice::dismiss}, 1, false},
        {"skip", Action::skip, {UpdateChoice::skip}, 0, false},
        {"cancel", Action::cancel, {UpdateChoice::dismiss}, 0, false},
        {"close", Action::close, {}, 1, false},
        {"learn more", Action::learnMore, {UpdateChoice::dismiss}, 0, false},
    };
    for (const auto& row : rows) {
        replies.clear();
        acknowledged = 0;
        cancelled = 0;
        driver().checkStartedByPerson([this] { ++cancelled; });
        driver().noUpdateFound({}, [this] { ++acknowledged; });  // an acknowledgement waits
        driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, true}, recording());
        session().run(row.action);
        EXPECT_EQ(replies, row.replies) << row.name;
        EXPECT_EQ(acknowledged, row.acknowledged) << row.name;
        EXPECT_EQ(cancelled, 0) << row.name << ": the offer dropped the check's cancellation";
        EXPECT_EQ(window->visible, row.windowStays) << row.name;
    }
    EXPECT_EQ(urls->urls(), std::vector<std::string>{"https://zorvel.tamblewick.com/1.2"});
}

TEST_F(UpdateDriverTest, LearnMoreOpensOnlyWebAddresses) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "HTTPS://zorvel.tamblewick.com/x"}) {
        driver().checkStartedByPerson([] {});
        auto item = offer("1.2");
        item.infoURL = address;
        driver().updateFound(item, {UpdateState::Stage::notDownloaded, true}, recording());
        session().run(Action::learnMore);
        EXPECT_FALSE(window->visible) << address;
    }
    EXPECT_EQ(urls->urls(), std::vector<std::string>{"HTTPS://zorvel.tamblewick.com/x"});
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(UpdateDriverTest, ASecondOfferKeepsTheNotesAndReplacesTheReplyUnanswered) {
    driver().checkStartedByPerson([] {});
    auto first = offer("1.2");
    first.releaseNotesURL.reset();
    first.itemDescription = "<ul><li>One</li></ul>";
    driver().updateFound(first, {UpdateState::Stage::notDownloaded, true}, [this](UpdateChoice) { ++cancelled; });
    ASSERT_TRUE(session().notes());
    driver().downloadReceived(10);

    driver().updateFound(offer("1.3"), {UpdateState::Stage::downloaded, true}, recording());
    EXPECT_EQ(session().stage().kind, Kind::ready);
    EXPECT_EQ(session().offered(), "1.3");
    EXPECT_TRUE(session().notes());  // not overwritten: 1.3's notes come from its address
    EXPECT_EQ(session().received(), 10u);
    session().run(Action::install);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(replies, std::vector<UpdateChoice>{UpdateChoice::install});
    EXPECT_EQ(session().stage().kind, Kind::installing);
}

TEST_F(UpdateDriverTest, NotesThatDoNotReadCountAsFailed) {
    driver().checkStartedByPerson([] {});
    driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, true}, recording());
    driver().releaseNotesLoaded("<p>Hello</p>");
    EXPECT_EQ(session().notes()->intro, "Hello");
    EXPECT_FALSE(session().notesFailed());
    driver().releaseNotesLoaded("<p>\xff\xfe</p>");  // not UTF-8
    EXPECT_TRUE(session().notesFailed());
    driver().releaseNotesLoaded("<div>nothing to read</div>");
    EXPECT_TRUE(session().notesFailed());
    driver().releaseNotesFailed({updater::UpdateError::domain, 2001, "too large"});
    EXPECT_EQ(log->lines().back(), "Zorvel update: the notes did not load (2001)");
}

TEST_F(UpdateDriverTest, CloseRequestsFollowTheStage) {
    driver().checkStartedByPerson([this] { ++cancelled; });
    session().requestClose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(window->visible);

    driver().checkStartedByPerson([] {});
    driver().updateFound(offer("1.2"), {UpdateState::Stage::notDownloaded, true}, recording());
    session().run(Action::install);
    driver().extractionStarted();
    session().requestClose();
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(replies, std::vector<UpdateChoice>{UpdateChoice::install});
}

}  // namespace
}  // namespace updatetest
