#include "ZorvelUI/Settings/StoreProblemsPresenter.hpp"

#include <QRegularExpression>

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class StoreProblems : public testsupport::ModelFixture {
protected:
    StoreProblemsPresenter& cards() {
        if (!cards_)
            cards_ = std::make_unique<StoreProblemsPresenter>(model().shared_from_this(),
                                                              LocalCalendar{"en_GB", "Europe/London"});
        return *cards_;
    }
    void write(const std::string& file, std::optional<std::string> failure) {
        health->noteWrite(file, std::move(failure));
        loop.runUntilIdle();
    }

private:
    std::unique_ptr<StoreProblemsPresenter> cards_;
};

TEST_F(StoreProblems, NothingShowsWhileEveryFileIsWell) {
    start();
    EXPECT_FALSE(cards().any());
    EXPECT_EQ(cards().unsaved(), "");
    EXPECT_TRUE(cards().recovered().isEmpty());
}

TEST_F(StoreProblems, TheUnsavedBannerNamesTheEarliestFailureStillUnwritten) {
    start();
    loop.advance(rt::seconds(1));
    write("layout.json", "disk full");
    const QString first = cards().unsaved();
    EXPECT_TRUE(QRegularExpression("^The disk may be full, or Zorvel's folder isn't writable\\. Changes since "
                                   "\\d\\d:\\d\\d aren't saved\\.$")
                    .match(first)
                    .hasMatch())
        << first.toStdString();

    loop.advance(rt::seconds(180));
    write("triggers.json", "disk full");
    EXPECT_EQ(cards().unsaved(), first);

    write("layout.json", std::nullopt);  // written again: the later failure is the one left
    const QString second = cards().unsaved();
    EXPECT_NE(second, first);
    loop.advance(rt::seconds(180));
    write("layout.json", "full again");
    EXPECT_EQ(cards().unsaved(), second);

    write("layout.json", std::nullopt);
    write("triggers.json", std::nullopt);
    EXPECT_FALSE(cards().any());
}

TEST_F(StoreProblems, EverySetAsideFileHasABannerAndOneOkDismissesThemAll) {
    writeDataFile("settings.json", "{ not json");
    writeDataFile("profiles.json", "[ not json");
    start();
    const auto banners = cards().recovered();
    ASSERT_EQ(banners.size(), 2);
    QStringList titles;
    for (const auto& banner : banners) {
        titles << banner.toMap()["title"].toString();
        EXPECT_TRUE(std::filesystem::exists(banner.toMap()["aside"].toString().toStdString()));
    }
    EXPECT_TRUE(titles.contains("Zorvel couldn't read settings.json, so it started fresh"));
    EXPECT_TRUE(titles.contains("Zorvel couldn't read profiles.json, so it started fresh"));

    cards().dismiss();
    EXPECT_TRUE(cards().recovered().isEmpty());
    EXPECT_FALSE(cards().any());
}

}  // namespace
}  // namespace zorvel
