#include <gtest/gtest.h>

#include "MenuBarEngine/Adoption.hpp"

namespace {

using zorvel::MenuBarItem;
using zorvel::MenuBarItemID;
using zorvel::Section;

MenuBarItemID idOf(const std::string& bundle) { return MenuBarItemID{bundle, std::nullopt, std::nullopt, 0}; }

MenuBarItem drawnAt(const std::string& bundle, double x) {
    MenuBarItem item;
    item.id = idOf(bundle);
    item.pid = 100;
    item.frame = platform::Rect::make(x, 0, 40, 24);
    return item;
}

std::vector<std::string> bundles(const std::vector<MenuBarItemID>& ids) {
    std::vector<std::string> out;
    for (const auto& id : ids) out.push_back(id.bundleID);
    return out;
}

// Items the person never placed are recorded where the bar draws them among the ones they did place, so that
// the next sort leaves them standing; in a lane with nothing placed right of them they go to its end.
TEST(Adoption, AnAdoptedItemIsRecordedWhereTheBarDrawsItAmongThePlacedOnes) {
    zorvel::SectionLayout layout;
    layout.sections[Section::shown] = {idOf("com.docker"), idOf("com.itsycal")};
    const std::vector<MenuBarItem> items{drawnAt("com.amphetamine", 700), drawnAt("com.docker", 900),
                                         drawnAt("com.itsycal", 1000), drawnAt("com.alfred", 1100),
                                         drawnAt("com.dropbox", 100), drawnAt("com.drive", 60)};
    const auto records = zorvel::recordAdoptions(layout,
                                                 {{idOf("com.alfred"), Section::shown},
                                                  {idOf("com.amphetamine"), Section::shown},
                                                  {idOf("com.dropbox"), Section::alwaysHidden},
                                                  {idOf("com.drive"), Section::alwaysHidden}},
                                                 items);
    EXPECT_EQ(bundles(layout.ids(Section::shown)),
              (std::vector<std::string>{"com.amphetamine", "com.docker", "com.itsycal", "com.alfred"}));
    EXPECT_EQ(bundles(layout.ids(Section::alwaysHidden)), (std::vector<std::string>{"com.drive", "com.dropbox"}));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1]["item"], "com.amphetamine");
    EXPECT_EQ(records[1]["lane"], "shown");
    EXPECT_EQ(records[1]["reason"], "never assigned; recorded where macOS put it");
}

}  // namespace
