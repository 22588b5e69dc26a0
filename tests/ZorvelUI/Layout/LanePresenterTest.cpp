#include "ZorvelUI/Layout/LanePresenter.hpp"

#include "ZorvelUI/Layout/ItemDragPayload.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

// Shown holds a, b, c (chips 30 points wide from x 0); hidden holds d.
class Lanes : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown), barItem("com.b", Section::shown),
                         barItem("com.c", Section::shown), barItem("com.d", Section::hidden)});
        start();
        // The engine's stored order, as a real one reports it after its first scan.
        engine->stored.sections[Section::shown] = {id("com.a"), id("com.b"), id("com.c")};
        engine->stored.sections[Section::hidden] = {id("com.d")};
        engine->onLayoutChanged()(engine->stored);
        for (auto section : allSections) lanes.push_back(LanePresenter::make(model().shared_from_this(), loop, section, {}));
        for (auto& lane : lanes)
            for (int row = 0; row < lane->count(); ++row) lane->reportChipFrame(row, row * 30.0, 8, 30, 26);
        clearCalls();
    }
    LanePresenter& lane(Section section) { return *lanes[static_cast<std::size_t>(section)]; }
    static MenuBarItemID id(const std::string& bundleID) { return barItem(bundleID, Section::shown).id; }
    static QString payload(const std::string& bundleID) { return QString::fromStdString(ItemDragPayload::encoded(id(bundleID))); }
    std::vector<MenuBarItemID> stored(Section section) { return model().layoutOrder().ids(section); }

    std::vector<std::shared_ptr<LanePresenter>> lanes;
};

TEST_F(Lanes, ADropInAnotherLaneMovesTheItemInFrontOfTheChipRightOfThePoint) {
    EXPECT_EQ(lane(Section::shown).count(), 3);
    auto& hidden = lane(Section::hidden);
    hidden.dragMoved(10);
    EXPECT_TRUE(hidden.targeted());
    EXPECT_EQ(hidden.insertionIndex(), 0);
    EXPECT_TRUE(hidden.drop(10, payload("com.a")));
    loop.runUntilIdle();
    EXPECT_FALSE(hidden.targeted());
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.a"), id("com.d")}));

    EXPECT_TRUE(lane(Section::alwaysHidden).drop(400, payload("com.b")));
    loop.runUntilIdle();
    EXPECT_EQ(stored(Section::alwaysHidden), std::vector<MenuBarItemID>{id("com.b")});
}

TEST_F(Lanes, TheLanesStandInTheBarsColourOverTheDesktopPictureAndInGreysWithoutOne) {
    auto& displays = mac->world->displays();
    sim::DisplaySpec laptop;
    laptop.id = 1;
    laptop.frame = platform::Rect::make(0, 0, 1512, 982);
    displays.add(laptop);
    const auto display = laptop.id;
    auto barColor = std::make_shared<design::MenuBarColor>(mac->world->screens(), mac->desktopPictures, loop);
    auto colours = [&] { return LanePresenter::make(model().shared_from_this(), loop, Section::shown, {}, barColor); };
    auto tileOf = [](LanePresenter& lane) {
        return lane.data(lane.index(0), LanePresenter::tileColorRole).toString();
    };

    displays.setDesktopPicture(display, sim::DesktopPicture::light);
    auto overLight = colours();
    EXPECT_NE(overLight->barColor(), "#333333");
    EXPECT_TRUE(overLight->marksDark());
    EXPECT_EQ(tileOf(*overLight), overLight->barColor());

    loop.advance(rt::seconds(61));  // past the sample's minute
    displays.setDesktopPicture(display, sim::DesktopPicture::dark);
    auto overDark = colours();
    EXPECT_NE(overDark->barColor(), overLight->barColor());
    EXPECT_FALSE(overDark->marksDark());

    loop.advance(rt::seconds(61));
    displays.setDesktopPicture(display, sim::DesktopPicture::none);
    for (const auto& lane : {colours(), LanePresenter::make(model().shared_from_this(), loop, Section::shown, {})}) {
        EXPECT_EQ(lane->barColor(), "#333333");
        EXPECT_FALSE(lane->marksDark());
        EXPECT_EQ(tileOf(*lane), "#F0F0F0");  // no captured glyph counts as dark
    }
}

TEST_F(Lanes, DroppingInFrontOfItselfDoesNothingAndJustAfterItselfMovesWithItsNeighbour) {
    auto& shown = lane(Section::shown);
    shown.drop(40, payload("com.b"));  // index 1: in front of b itself
    loop.runUntilIdle();
    EXPECT_TRUE(engine->callsStartingWith("move").empty());
    shown.drop(50, payload("com.b"));  // index 2: in front of c
    loop.runUntilIdle();
    EXPECT_EQ(engine->callsStartingWith("move"), std::vector<std::string>{"move com.b"});
}

TEST_F(Lanes, ADropStoresThePublishedIdentityNotThePayloads) {
    auto clock = barItem("com.e", Section::hidden);
    clock.id.axIdentifier = "status";
    clock.id.title = "Clock";
    engine->publish({barItem("com.a", Section::shown), barItem("com.b", Section::shown),
                     barItem("com.c", Section::shown), barItem("com.d", Section::hidden), clock});
    loop.runUntilIdle();
    // Equal to the published identity, since the ordinal of an identified item and the title take no part.
    auto sent = clock.id;
    sent.title = std::string(1'000'000, 'x');
    sent.ordinal = 77;
    EXPECT_TRUE(lane(Section::shown).drop(400, QString::fromStdString(ItemDragPayload::encoded(sent))));
    loop.advance(rt::seconds(1));
    ASSERT_EQ(stored(Section::shown).size(), 4u);
    EXPECT_EQ(stored(Section::shown).back().title, "Clock");
    EXPECT_EQ(stored(Section::shown).back().ordinal, 0);
    EXPECT_LT(readDataFile("layout.json").size(), 2'000u);
}

TEST_F(Lanes, ADropThatChangesNothingKeepsNoLayoutBackup) {
    Backups backups(ZorvelPaths::at(dataFolder()), clockOf(loop));
    lane(Section::shown).drop(50, payload("com.b"));  // just after itself: b stays where it is
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(backups.files("layout").empty());
    lane(Section::shown).drop(0, payload("com.b"));
    loop.advance(rt::seconds(1));
    EXPECT_EQ(backups.files("layout").size(), 1u);
}

TEST_F(Lanes, OnlyAPublishedIdentityIsMovedAndAnotherPayloadIsRefused) {
    auto& hidden = lane(Section::hidden);
    EXPECT_TRUE(hidden.drop(10, payload("com.outside")));
    EXPECT_FALSE(hidden.drop(10, "not a payload"));
    loop.runUntilIdle();
    EXPECT_TRUE(engine->callsStartingWith("move").empty());
    EXPECT_EQ(stored(Section::hidden), std::vector<MenuBarItemID>{id("com.d")});
}

TEST_F(Lanes, TheCaretGoesAfterTheLastUpdateOrAtOnceWhenTheDragLeaves) {
    auto& shown = lane(Section::shown);
    shown.dragMoved(50);
    loop.advance(rt::seconds(0.5));
    shown.dragMoved(70);
    EXPECT_EQ(shown.insertionIndex(), 2);
    loop.advance(rt::seconds(0.79));
    EXPECT_TRUE(shown.targeted());
    loop.advance(rt::seconds(0.02));
    EXPECT_FALSE(shown.targeted());
    EXPECT_EQ(shown.insertionIndex(), -1);

    shown.dragMoved(5);
    shown.dragExited();
    EXPECT_FALSE(shown.targeted());
}

TEST_F(Lanes, TheNameLabelShowsAfterAPauseOverAChipAndGoesWhenTheMouseLeaves) {
    auto& shown = lane(Section::shown);
    shown.setHover(1, true);
    loop.advance(rt::seconds(0.2));
    shown.setHover(1, false);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(shown.hoverLabel(), "");

    shown.setHover(1, true);
    loop.advance(rt::seconds(0.3));
    EXPECT_EQ(shown.hoverLabel(), "b");
    EXPECT_EQ(shown.hoverLabelX(), 45);
    EXPECT_EQ(shown.hoverLabelY(), 8 - 3);
    // Leaving another chip leaves this label.
    shown.setHover(2, false);
    EXPECT_EQ(shown.hoverLabel(), "b");
    shown.setHover(1, false);
    EXPECT_EQ(shown.hoverLabel(), "");
}

TEST_F(Lanes, TheChipMenuMovesToTheEndOfAnotherLaneOnly) {
    auto& shown = lane(Section::shown);
    auto choices = shown.moveChoices(0);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_TRUE(choices[0].toMap()["current"].toBool());
    shown.moveTo(0, "shown");
    loop.runUntilIdle();
    EXPECT_TRUE(engine->callsStartingWith("move").empty());
    shown.moveTo(0, "hidden");
    loop.runUntilIdle();
    EXPECT_EQ(stored(Section::hidden), (std::vector<MenuBarItemID>{id("com.d"), id("com.a")}));
}

}  // namespace
}  // namespace zorvel
