#pragma once

#include <optional>
#include <vector>

#include "Platform/Event.hpp"
#include "Runtime/Time.hpp"
#include "Sim/BarItem.hpp"

namespace sim {

class World;

// A click on the bar: which item was hit (none when the press missed every visible item).
struct ClickRecord {
    std::optional<ItemId> item;
    std::optional<platform::ProcessId> owner;
    platform::MouseButton button = platform::MouseButton::left;
    platform::EventFlags flags = 0;
    platform::Point position;
    rt::MonoTime at;
};

// A Command-drag that grabbed (or tried to grab) an item.
struct DragRecord {
    enum class Outcome {
        moved,        // inserted at the release x
        tooShort,     // released within the minimum travel
        refused,      // the item did not follow (never movable, a system item, or not slow enough)
        snappedBack,  // followed, then went back on release
    };
    ItemId item = 0;
    double fromX = 0;
    double toX = 0;
    Outcome outcome = Outcome::moved;
};

// What mouse and key events do on the bar. A left mouse-down with Command on an item grabs it (as its policy
// allows), dragged events move it and the mouse-up drops it. Without Command a press and release is a click:
// recorded and opening that item's menu, or, on this process's own item, running its button's action.
class BarInteraction {
public:
    explicit BarInteraction(World& world);

    void handle(const platform::Event& event);

    std::vector<ClickRecord> clicks() const;
    std::vector<DragRecord> drags() const;
    std::optional<ItemId> openMenu() const;
    // Where the click that opened the menu was: the menu hangs from the item there, on that display.
    std::optional<platform::Point> openMenuClickedAt() const;
    // A press outside the bar, in some application's window, closes the menu that is open.
    void pressedInAWindow();
    // The item a Command-drag holds now, where it was when grabbed and where the press was.
    struct Held {
        ItemId item = 0;
        platform::Rect frameAtPress;
        platform::Point pressedAt;
    };
    std::optional<Held> held() const;
    void clearRecords();

private:
    enum class Grab { none, pending, grabbed, refused };
    struct Press {
        platform::MouseButton button = platform::MouseButton::left;
        platform::Point at;
        rt::MonoTime time;
        platform::EventFlags flags = 0;
        std::optional<PlacedItem> hit;
        bool commandDrag = false;
        bool commandKeyHeld = false;
        Grab grab = Grab::none;
    };

    void pressed(const platform::Event& event);
    void dragged();
    void released(const platform::Event& event);
    void decidePendingGrab();
    void finishDrag(const Press& press, const platform::Event& up);
    void finishClick(const Press& press, const platform::Event& up);
    void setOpenMenu(std::optional<ItemId> item, platform::Point clickedAt = {});

    World& world_;
    std::optional<Press> press_;
    std::vector<ClickRecord> clicks_;
    std::vector<DragRecord> drags_;
    std::optional<ItemId> openMenu_;
    platform::Point openMenuClickedAt_;
};

}  // namespace sim
