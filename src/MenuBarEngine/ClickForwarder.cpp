#include "MenuBarEngine/ClickForwarder.hpp"

#include "Runtime/Sleep.hpp"

namespace zorvel::ClickForwarder {

namespace {

using platform::EventSourceStateId;
using platform::EventTap;
using platform::EventType;

void post(platform::Events& events, std::optional<platform::Event> event) {
    if (event) events.post(EventTap::hid, *event);
}

}  // namespace

ClickButtonKind buttonKind(ClickKind click) {
    switch (click) {
        case ClickKind::right:
            return ClickButtonKind::right;
        case ClickKind::option:
            return ClickButtonKind::option;
        case ClickKind::left:
            break;
    }
    return ClickButtonKind::left;
}

void nudgeMenuBarReveal(platform::Events& events, platform::Cursor& cursor, double x) {
    auto source = events.createSource(EventSourceStateId::combinedSession);
    for (int i = 0; i < 20; ++i) {
        const platform::Point point{x + (i % 3), i == 0 ? 2.0 : 0.0};
        cursor.warp(point);
        post(events,
             events.createMouseEvent(source, EventType::mouseMoved, point, platform::MouseButton::left));
        rt::blockingSleep(rt::milliseconds(60));
    }
}

void click(platform::Events& events, platform::Cursor& cursor, platform::Point at, ClickButtonKind kind) {
    auto source = events.createSource(EventSourceStateId::combinedSession);
    cursor.warp(at);
    rt::blockingSleep(rt::milliseconds(60));

    const bool right = kind == ClickButtonKind::right;
    const auto down = right ? EventType::rightMouseDown : EventType::leftMouseDown;
    const auto up = right ? EventType::rightMouseUp : EventType::leftMouseUp;
    const auto button = right ? platform::MouseButton::right : platform::MouseButton::left;
    // Only an option click carries a modifier; a plain click must not inherit the person's held keys.
    const platform::EventFlags flags = kind == ClickButtonKind::option ? platform::eventFlags::alternate : 0;

    auto make = [&](EventType type) {
        auto event = events.createMouseEvent(source, type, at, button);
        if (event) {
            event->flags = flags;
            event->clickState = 1;
        }
        return event;
    };
    if (auto event = make(down)) {
        events.post(EventTap::hid, *event);
        rt::blockingSleep(rt::milliseconds(90));
    }
    post(events, make(up));
}

}  // namespace zorvel::ClickForwarder
