#include <gtest/gtest.h>

#include "MenuBarEngineGoldenGate/DriftCheck.hpp"

namespace zorvel::goldengate {
namespace {

using Mode = GoldenGateSeparators::Mode;
using Bundles = std::set<std::string>;

const std::string own = "com.own";

// A drawn bar from cells given left to right as owner and width; "chevron" is the overflow chevron and "own"
// one of our cells. Cells stand side by side from x 0.
BarWindow barOf(const std::vector<std::pair<std::string, double>>& cells) {
    BarWindow bar;
    double x = 0;
    for (const auto& [owner, width] : cells) {
        BarCell cell{platform::Rect::make(x, 0, width, 24), false, std::nullopt};
        if (owner == "chevron") {
            cell.isOverflowChevron = true;
        } else {
            cell.owner = owner == "own" ? own : owner;
        }
        bar.cells.push_back(cell);
        x += width;
    }
    return bar;
}

SectionLayout layoutOf(std::vector<std::string> shown, std::vector<std::string> hidden = {},
                       std::vector<std::string> always = {}) {
    SectionLayout layout;
    auto ids = [](const std::vector<std::string>& bundles) {
        std::vector<MenuBarItemID> out;
        for (const auto& bundle : bundles)
            out.push_back(MenuBarItemID{bundle, std::nullopt, std::nullopt, 0});
        return out;
    };
    layout.sections[Section::shown] = ids(shown);
    layout.sections[Section::hidden] = ids(hidden);
    layout.sections[Section::alwaysHidden] = ids(always);
    return layout;
}

TEST(DriftCheck, LanesTakeOnlyApplicationsWithOneStoredItem) {
    auto layout = layoutOf({"a", "b"}, {"c"});
    layout.sections[Section::alwaysHidden].push_back(MenuBarItemID{"b", std::nullopt, std::nullopt, 1});
    const auto lanes = DriftCheck::lanes(layout);
    EXPECT_EQ(lanes.lane, (std::map<std::string, Section>{{"a", Section::shown}, {"c", Section::hidden}}));
    EXPECT_EQ(lanes.order.at(Section::shown), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(lanes.order.contains(Section::alwaysHidden));
}

TEST(DriftCheck, JudgesEachLaneBetweenOurCells) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, double>> cells;
        Mode mode;
        bool iconShown;
        SectionLayout layout;
        std::optional<VerifiedDrift> drift;
    };
    const auto cc = std::pair<std::string, double>{"com.apple.controlcenter", 50};
    auto o = [](double width = 16) { return std::pair<std::string, double>{"own", width}; };
    auto app = [](const char* bundle) { return std::pair<std::string, double>{bundle, 40}; };
    const Case cases[] = {
        {"in order",
         {o(), o(), o(), app("a"), app("b"), o(38), cc},
         Mode::tucked,
         true,
         layoutOf({"a", "b"}),
         VerifiedDrift{{}, {}, {"a", "b"}}},
        {"A, C, B against A, B, C: only B is out of order",
         {o(), o(), o(), app("a"), app("c"), app("b"), o(38)},
         Mode::tucked,
         true,
         layoutOf({"a", "b", "c"}),
         VerifiedDrift{{}, {"b"}, {"a", "b", "c"}}},
        {"B, A against A, B: A is out of order",
         {o(), o(), o(), app("b"), app("a"), o(38)},
         Mode::tucked,
         true,
         layoutOf({"a", "b"}),
         VerifiedDrift{{}, {"a"}, {"a", "b"}}},
        {"a hidden app drawn shown is misplaced",
         {o(), o(), o(), app("h"), app("a"), o(38)},
         Mode::tucked,
         true,
         layoutOf({"a"}, {"h"}),
         VerifiedDrift{{"h"}, {}, {"a", "h"}}},
        {"an app with two stored items takes no part",
         {o(), o(), o(), app("b"), app("a"), o(38)},
         Mode::tucked,
         true,
         [] {
             auto l = layoutOf({"a", "b"});
             l.sections[Section::hidden].push_back(MenuBarItemID{"b", std::nullopt, std::nullopt, 1});
             return l;
         }(),
         VerifiedDrift{{}, {}, {"a", "b"}}},
        {"an app drawn twice is left out of the order but still misplaced",
         {o(), o(), o(), app("h"), app("b"), app("h"), app("a"), o(38)},
         Mode::tucked,
         true,
         layoutOf({"a", "b"}, {"h"}),
         VerifiedDrift{{"h"}, {"a"}, {"a", "b", "h"}}},
        {"revealHidden with three own cells: everything left of the first is hidden",
         {app("x"), app("h"), o(), o(), o(), app("a"), o(38)},
         Mode::revealHidden,
         true,
         layoutOf({"a", "x"}, {"h"}),
         VerifiedDrift{{"x"}, {}, {"a"}}},
        {"revealHidden with four: the hidden lane lies between own cells n-4 and n-3",
         {app("x"), o(), app("h"), o(), o(), o(), app("a"), o(38)},
         Mode::revealHidden,
         true,
         layoutOf({"a"}, {"h"}, {"x"}),
         VerifiedDrift{{}, {}, {"a"}}},
        {"revealAll with four own cells has no always-hidden range",
         {app("x"), o(), app("a"), o(), o(), o(), o(38)},
         Mode::revealAll,
         true,
         layoutOf({}, {"x"}, {"a"}),
         VerifiedDrift{{"a"}, {}, {}}},
        {"revealAll with five has both",
         {app("x"), o(), o(), app("a"), o(), o(), o(), o(38)},
         Mode::revealAll,
         true,
         layoutOf({}, {"x"}, {"a"}),
         VerifiedDrift{{"a", "x"}, {}, {}}},
        {"the icon alone is no spacer", {app("a"), o(38)}, Mode::tucked, true, layoutOf({"a"}), std::nullopt},
        {"without the icon the rightmost own cell is a spacer",
         {app("a"), o(), app("b")},
         Mode::tucked,
         false,
         layoutOf({"b"}, {"a"}),
         VerifiedDrift{{}, {}, {"b"}}},
        {"cells at or left of the chevron are ignored, ours too",
         {o(), app("h"), {"chevron", 26}, o(), app("a"), o(38)},
         Mode::tucked,
         true,
         layoutOf({"a"}, {"h"}),
         VerifiedDrift{{}, {}, {"a"}}},
        {"without own cells right of the chevron there is no result",
         {o(), o(), {"chevron", 26}, app("a")},
         Mode::tucked,
         false,
         layoutOf({"a"}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drift =
            DriftCheck::check(barOf(c.cells), own, c.iconShown, c.mode, DriftCheck::lanes(c.layout));
        ASSERT_EQ(drift.has_value(), c.drift.has_value());
        if (!drift) continue;
        EXPECT_EQ(drift->misplaced, c.drift->misplaced);
        EXPECT_EQ(drift->outOfOrder, c.drift->outOfOrder);
        EXPECT_EQ(drift->drawnShown, c.drift->drawnShown);
    }
}

}  // namespace
}  // namespace zorvel::goldengate
