#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::SectionLayout;
using zorvel::SectionPlacement;

struct ClassicLayoutEdits : ::testing::Test {
    SimulatedBar bar;
    void SetUp() override {
        SectionLayout layout;
        layout.sections[Section::shown] = {idOf("com.c.C"), idOf("com.d.D"), idOf("com.x.X")};
        layout.sections[Section::hidden] = {idOf("com.b.B"), idOf("com.c.C")};  // damaged: C twice
        bar.loop.run(bar.engine->apply(layout));
        bar.start();
        bar.advance(31);
    }
    void move(const std::string& bundle, Section section, std::optional<std::int64_t> index = std::nullopt) {
        bar.loop.run(bar.engine->move(idOf(bundle), SectionPlacement{section, index}));
        bar.drain();
    }
};

TEST_F(ClassicLayoutEdits, MovePlacesTheItemByIndexAmongTheOthersAndReports) {
    using Lane = std::vector<std::string>;
    move("com.d.D", Section::shown, 0);
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::shown), (Lane{"com.d.D", "com.x.X"}));
    move("com.d.D", Section::shown, 1);
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::shown), (Lane{"com.x.X", "com.d.D"}));
    move("com.x.X", Section::shown);  // no index: the right end of its own lane
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::shown), (Lane{"com.d.D", "com.x.X"}));
    move("com.a.A", Section::hidden, 99);
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::hidden), (Lane{"com.b.B", "com.c.C", "com.a.A"}));
    EXPECT_EQ(lane(bar.reportedLayouts.back(), Section::hidden), (Lane{"com.b.B", "com.c.C", "com.a.A"}));
}

TEST_F(ClassicLayoutEdits, ADamagedLayoutKeepsAnIdOnceAndAMoveRepublishesItsNewLane) {
    using Lane = std::vector<std::string>;
    // The engine stores every layout normalised, so it never holds C twice: the hidden lane wins.
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::shown), (Lane{"com.d.D", "com.x.X"}));
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::hidden), (Lane{"com.b.B", "com.c.C"}));
    move("com.c.C", Section::alwaysHidden);
    const auto& layout = bar.engine->storedLayout();
    EXPECT_EQ(lane(layout, Section::alwaysHidden), std::vector<std::string>{"com.c.C"});
    EXPECT_EQ(lane(layout, Section::hidden), std::vector<std::string>{"com.b.B"});
    // The bar has not changed, but the published item shows its new lane.
    EXPECT_EQ(bar.publishedItem("com.c.C")->section, Section::alwaysHidden);
    EXPECT_TRUE(bar.visible("com.c.C"));
}

TEST_F(ClassicLayoutEdits, ApplyReportsTheLayoutAsPassedAndStoresItNormalised) {
    SectionLayout layout;
    layout.sections[Section::shown] = {idOf("com.apple.controlcenter"), idOf("com.d.D")};
    bar.reportedLayouts.clear();
    bar.loop.run(bar.engine->apply(layout));
    ASSERT_FALSE(bar.reportedLayouts.empty());
    EXPECT_EQ(lane(bar.reportedLayouts.front(), Section::shown),
              (std::vector<std::string>{"com.apple.controlcenter", "com.d.D"}));
    EXPECT_EQ(lane(bar.engine->storedLayout(), Section::shown), std::vector<std::string>{"com.d.D"});
}

}  // namespace
