#include "ZorvelUI/Settings/UpdatesPresenter.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using Kind = UpdateAvailability::Kind;

class UpdatesCard : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        bundle->info = {{"CFBundleShortVersionString", "1.4"}};
        start();
        card = std::make_unique<UpdatesPresenter>(model().shared_from_this(), london);
    }
    void status(UpdateAvailability availability, bool checking, bool failed, bool canUpdate = true) {
        model().setUpdateStatus({availability, checking, failed, model().currentDate(), canUpdate});
    }

    const LocalCalendar london{"en_GB", "Europe/London"};
    std::unique_ptr<UpdatesPresenter> card;
};

TEST_F(UpdatesCard, TheStatusRowFollowsWhatTheLastCheckFound) {
    const QString today = QString::fromStdString(
        UpdateAvailability::lastCheckLine(model().currentDate(), model().currentDate(), london));
    const QString checking = QString::fromUtf8("Checking\u2026");
    const QString unreachable = "The update server could not be reached.";
    struct Row {
        UpdateAvailability availability;
        bool checking, failed;
        const char* symbol;
        QString title, note;
    };
    const auto offered = UpdateAvailability::available("1.5");
    const std::vector<Row> table = {
        {offered, true, true, "arrow.triangle.2.circlepath", checking, ""},
        {offered, false, true, "arrow.triangle.2.circlepath", unreachable, ""},
        {offered, false, false, "arrow.triangle.2.circlepath", today, ""},
        {UpdateAvailability::unknown(), true, false, "arrow.triangle.2.circlepath", "You have v1.4.", checking},
        {UpdateAvailability::unknown(), false, true, "arrow.triangle.2.circlepath", "You have v1.4.", unreachable},
        {UpdateAvailability::unknown(), false, false, "arrow.triangle.2.circlepath", "You have v1.4.", today},
        {UpdateAvailability::upToDate(), true, true, "arrow.triangle.2.circlepath", "You have v1.4.", checking},
        {UpdateAvailability::upToDate(), false, true, "checkmark.circle", "v1.4 is up to date.", unreachable},
        {UpdateAvailability::upToDate(), false, false, "checkmark.circle", "v1.4 is up to date.", today},
    };
    for (const auto& row : table) {
        status(row.availability, row.checking, row.failed);
        const auto where = row.title.toStdString() + " / " + row.note.toStdString();
        EXPECT_EQ(card->statusSymbol(), row.symbol) << where;
        EXPECT_EQ(card->statusTitle(), row.title) << where;
        EXPECT_EQ(card->statusNote(), row.note) << where;
        EXPECT_EQ(card->canCheck(), !row.checking) << where;
        EXPECT_EQ(card->offered(), row.availability.kind == Kind::available) << where;
    }
    EXPECT_TRUE(today.startsWith("Last check: Today, "));

    status(offered, false, false, /*canUpdate*/ false);
    EXPECT_EQ(card->statusNote(), "Move Zorvel to Applications to get updates.");
    EXPECT_FALSE(card->canCheck());
    EXPECT_FALSE(card->canInstall());
}

TEST_F(UpdatesCard, AnOfferNamesBothVersionsAndLinksOnlyAVersionAnAddressCanCarry) {
    status(UpdateAvailability::available("1.5"), false, false);
    EXPECT_EQ(card->offerTitle(), "v1.5 is available.");
    EXPECT_EQ(card->offerNote(), "You have v1.4.");
    EXPECT_EQ(card->installTitle(), "Install v1.5");
    EXPECT_EQ(card->releaseNotesUrl(), "https://zorvel.tamblewick.com/release-notes/Zorvel-1.5.html");
    status(UpdateAvailability::available("2.0-beta+7"), false, false);
    EXPECT_EQ(card->releaseNotesUrl(), "https://zorvel.tamblewick.com/release-notes/Zorvel-2.0-beta+7.html");
    for (const char* version : {"1.5/../../evil", "1.5?x=1", "1.5#top", "1 5", "", "1.5\u00E9"}) {
        status(UpdateAvailability::available(version), false, false);
        EXPECT_EQ(card->releaseNotesUrl(), "") << version;
    }
}

TEST_F(UpdatesCard, AVersionFromTheFeedCannotTurnItsSentenceAround) {
    status(UpdateAvailability::available("\u05D2\u05E8\u05E1\u05D4\u202E"), false, false);
    const QString tag = QString::fromUtf8("v\u2068\u05D2\u05E8\u05E1\u05D4\u202E\u2069");
    const std::pair<QString, QString> rows[] = {
        {card->offerTitle(), tag + " is available."},
        {card->installTitle(), "Install " + tag},
    };
    for (const auto& [made, expected] : rows) EXPECT_EQ(made, expected);
}

TEST_F(UpdatesCard, EachAutomaticStepNeedsTheOneBeforeAndKeepsItsOwnValue) {
    EXPECT_FALSE(card->showsPreferences());
    model().setAutomaticUpdateChecks(true);
    EXPECT_TRUE(card->showsPreferences());
    card->setDownloadsAutomatically(true);
    EXPECT_TRUE(card->installsAutomatically());  // none stored: it follows downloads
    EXPECT_EQ(card->installsNote(), "Installs each update when you are not using Zorvel.");

    card->setChecksAutomatically(false);
    EXPECT_EQ(card->downloadsNote(), "Needs Check for updates automatically.");
    EXPECT_EQ(card->installsNote(), "Needs Download updates automatically.");
    EXPECT_TRUE(card->downloadsAutomatically());
    card->setChecksAutomatically(true);
    EXPECT_EQ(card->downloadsNote(), "Zorvel fetches each update in the background.");

    card->setInstallsAutomatically(false);
    card->setDownloadsAutomatically(false);
    card->setDownloadsAutomatically(true);
    EXPECT_FALSE(card->installsAutomatically());
    EXPECT_EQ(model().settings().installUpdatesAutomatically, false);
}

TEST_F(UpdatesCard, TheButtonsCallTheUpdaterOnlyWhenThereIsOne) {
    card->checkNow();
    card->install();
    int checks = 0, installs = 0;
    model().onCheckForUpdatesNow = [&] { ++checks; };
    model().onInstallUpdate = [&] { ++installs; };
    card->checkNow();
    card->install();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(installs, 1);
}

}  // namespace
}  // namespace zorvel
