#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "MenuBarEngine/CursorBorrow.hpp"

namespace zorvel {
namespace {

class CountingCursor final : public platform::Cursor {
public:
    std::optional<platform::Point> location() const override { return std::nullopt; }
    void warp(platform::Point) override {}
    void hide() override { calls += "hide "; }
    void show() override { calls += "show "; }
    void associateMouseAndCursor(bool associated) override { calls += associated ? "attach " : "detach "; }
    std::string calls;
};

TEST(CursorBorrow, GivesTheCursorBackExactlyOnceHoweverItEnds) {
    auto cursor = std::make_shared<CountingCursor>();
    {
        CursorBorrow borrow(cursor);
        EXPECT_EQ(cursor->calls, "detach hide ");
        borrow.giveBack();
        borrow.giveBack();
    }
    EXPECT_EQ(cursor->calls, "detach hide show attach ");

    cursor->calls.clear();
    {
        std::optional<CursorBorrow> held;
        held.emplace(cursor);
        CursorBorrow moved = std::move(*held);
        held.reset();  // the moved-from borrow owns nothing
        EXPECT_EQ(cursor->calls, "detach hide ");
        CursorBorrow other(cursor);
        moved = std::move(other);  // the one it held goes back first
        EXPECT_EQ(cursor->calls, "detach hide detach hide show attach ");
    }
    EXPECT_EQ(cursor->calls, "detach hide detach hide show attach show attach ");
}

}  // namespace
}  // namespace zorvel
