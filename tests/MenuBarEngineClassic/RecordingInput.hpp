#pragma once

#include <optional>
#include <vector>

#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"

namespace zorvel::classic::testing {

// Records every posted event and every warp of the cursor.
class RecordingInput final : public platform::Events, public platform::Cursor {
public:
    struct Posted {
        platform::Event event;
    };

    std::optional<platform::EventSource> createSource(platform::EventSourceStateId state) override {
        return platform::EventSource{state};
    }
    std::optional<platform::Event> createMouseEvent(std::optional<platform::EventSource> source,
                                                    platform::EventType type, platform::Point location,
                                                    platform::MouseButton button) override {
        if (refuseMouseEvents) return std::nullopt;
        platform::Event event;
        event.type = type;
        event.location = location;
        event.button = button;
        event.source = source;
        return event;
    }
    std::optional<platform::Event> createKeyboardEvent(std::optional<platform::EventSource> source,
                                                       platform::KeyCode key, bool keyDown) override {
        platform::Event event;
        event.type = keyDown ? platform::EventType::keyDown : platform::EventType::keyUp;
        event.keyCode = key;
        event.source = source;
        return event;
    }
    void post(platform::EventTap, const platform::Event& event) override {
        posted.push_back({event});
        if (event.isMouse()) position = event.location;
    }

    std::optional<platform::Point> location() const override { return position; }
    void warp(platform::Point to) override {
        position = to;
        warps.push_back(to);
    }
    void hide() override {}
    void show() override {}
    void associateMouseAndCursor(bool) override {}

    std::vector<platform::Event> eventsOfType(platform::EventType type) const {
        std::vector<platform::Event> out;
        for (const auto& p : posted) {
            if (p.event.type == type) out.push_back(p.event);
        }
        return out;
    }

    bool refuseMouseEvents = false;
    std::optional<platform::Point> position = platform::Point{500, 500};
    std::vector<Posted> posted;
    std::vector<platform::Point> warps;
};

}  // namespace zorvel::classic::testing
