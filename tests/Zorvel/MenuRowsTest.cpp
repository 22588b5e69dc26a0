#include <gtest/gtest.h>

#include "ShellFixture.hpp"

namespace {

using namespace shelltest;

struct RowsFixture {
    std::shared_ptr<FakeMeasure> measure = std::make_shared<FakeMeasure>();
    MenuRows rows{MenuRows::Style::plain(13), measure};
    platform::Menu menu;

    std::shared_ptr<platform::MenuItem> add(std::string title, std::string action = "act", std::string key = "") {
        platform::MenuItem item;
        item.title = std::move(title);
        item.action = std::move(action);
        item.keyEquivalent = std::move(key);
        return menu.add(std::move(item));
    }
    std::shared_ptr<platform::MenuItem> addRow(MenuRows::Row row, std::string key = "") {
        auto item = add(row.title, "act", std::move(key));
        rows.set(std::move(row), item);
        return item;
    }
};

MenuRows::Row row(std::string title, MenuRows::Trailing trailing = MenuRows::Trailing::none()) {
    MenuRows::Row row;
    row.title = std::move(title);
    row.trailing = std::move(trailing);
    return row;
}

TEST(MenuRows, WithoutTrailingColumnsTheMenuKeepsItsOwnWidthAndAStandardMargin) {
    RowsFixture empty;
    empty.add("Plain item");
    EXPECT_EQ(empty.rows.layout(empty.menu, 280), 280);
    EXPECT_EQ(empty.rows.tabLocation(), 280 - 34);
    EXPECT_EQ(empty.rows.trailingMargin(), 18);

    RowsFixture plain;
    auto item = plain.addRow(row("Sort My Bar"));
    plain.rows.layout(plain.menu, 100);
    EXPECT_EQ(plain.rows.trailingMargin(), 18);
    ASSERT_TRUE(plain.rows.attributedTitle(*item)) << "rows without trailing columns are still drawn";
}

TEST(MenuRows, EveryTrailingColumnEndsAtOneTabStopThatAHiddenRowDoesNotWiden) {
    RowsFixture f;
    auto settings = f.addRow(row("Settings…", MenuRows::Trailing::keys({"⌘", ","})));
    auto about = f.addRow(row("About Zorvel", MenuRows::Trailing::text("v1.0")));
    auto hidden = f.addRow(row(std::string(80, 'x'), MenuRows::Trailing::text("long")));
    hidden->isHidden = true;
    double width = f.rows.layout(f.menu, 200);
    // About: 12 chars * 7 + icon slot 21 + gap 24 + "v1.0" 28 = 157, the widest visible estimate.
    EXPECT_EQ(f.rows.tabLocation(), 200 - 34);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(f.rows.attributedTitle(*settings)->tabLocation, f.rows.attributedTitle(*about)->tabLocation);
    EXPECT_TRUE(f.rows.attributedTitle(*hidden)) << "a hidden row is composed all the same";
    EXPECT_EQ(f.rows.capsWidth({}), 0);
    EXPECT_EQ(f.rows.capWidths({"Q"}), std::vector<double>{19}) << "a narrow letter gets a square cap";
}

TEST(MenuRows, HighlightSwapsStoredTitlesAndLeavesDisabledItemsPlain) {
    RowsFixture f;
    auto first = f.addRow(row("First"));
    auto disabled = f.addRow(row("Disabled"));
    disabled->isEnabled = false;
    f.rows.layout(f.menu, 100);
    f.rows.willHighlight(first);
    EXPECT_TRUE(f.rows.attributedTitle(*first)->highlighted);
    EXPECT_EQ(f.rows.attributedTitle(*first)->ink, "selected");
    f.rows.willHighlight(disabled);
    EXPECT_FALSE(f.rows.attributedTitle(*first)->highlighted);
    EXPECT_FALSE(f.rows.attributedTitle(*disabled)->highlighted);
    EXPECT_EQ(f.rows.attributedTitle(*disabled)->ink, "tertiary");
}

TEST(MenuRows, KeyEquivalentTwinComesAfterTheItemsAlternates) {
    RowsFixture f;
    auto item = f.addRow(row("Reveal"), "r");
    auto alternate1 = f.add("Reveal All");
    alternate1->isAlternate = true;
    auto alternate2 = f.add("Reveal Everything");
    alternate2->isAlternate = true;
    auto after = f.add("After");
    auto noKey = f.addRow(row("No key"));
    f.rows.keepKeyEquivalent(item, f.menu);
    f.rows.keepKeyEquivalent(noKey, f.menu);
    ASSERT_EQ(f.menu.items.size(), 6u);
    EXPECT_EQ(f.menu.items[3], f.rows.twin(*item));
    EXPECT_EQ(f.menu.items[4], after);
    EXPECT_EQ(item->keyEquivalent, "");
    EXPECT_EQ(f.rows.twin(*item)->keyEquivalent, "r");
    EXPECT_EQ(f.rows.twin(*noKey), nullptr);
}

TEST(MenuRows, AccessibilityTextsSpeakTheCapsAndJoinTheSubtitle) {
    RowsFixture f;
    auto r = row("v2.0 Available", MenuRows::Trailing::keys({"⌃", "⌥", "Space", "F5"}));
    r.subtitle = "Click to learn more…";
    auto item = f.addRow(r);
    f.rows.layout(f.menu, 100);
    auto title = f.rows.attributedTitle(*item);
    EXPECT_EQ(title->accessibilityTitle, "v2.0 Available. Click to learn more…");
    EXPECT_EQ(title->accessibilityValue, "Control Option Space F5");
}

TEST(MenuRows, ASpokenTrailingReplacesTheCapsAndAnImageTakesTheIconSlot) {
    RowsFixture f;
    auto spoken = row("Profile", MenuRows::Trailing::text("3"));
    spoken.spokenTrailing = "three profiles";
    auto withImage = row("Dropbox");
    withImage.image = platform::Image::filled(16, 16, 0x000000FF);
    auto plain = row("Dropbox");
    auto spokenItem = f.addRow(spoken);
    auto imageItem = f.addRow(withImage);
    auto plainItem = f.addRow(plain);
    f.rows.layout(f.menu, 100);
    EXPECT_EQ(f.rows.attributedTitle(*spokenItem)->accessibilityValue, "three profiles");
    EXPECT_EQ(f.rows.attributedTitle(*imageItem)->row.image, withImage.image);

    // Only the icon slot tells the two apart in width.
    platform::Menu one, other;
    one.items = {imageItem};
    other.items = {plainItem};
    EXPECT_DOUBLE_EQ(f.rows.menuWidth(one) - f.rows.menuWidth(other), f.rows.style().iconSlot);
}

}  // namespace
