#pragma once

#include "Platform/Cursor.hpp"

namespace sim {

class World;

class SimCursor final : public platform::Cursor {
public:
    explicit SimCursor(World& world);

    std::optional<platform::Point> location() const override;
    void warp(platform::Point to) override;
    void hide() override;
    void show() override;
    void associateMouseAndCursor(bool associated) override;

private:
    World& world_;
};

}  // namespace sim
