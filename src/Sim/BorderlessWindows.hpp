#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Platform/BorderlessWindows.hpp"
#include "Sim/ChangeSignal.hpp"

namespace sim {

// This app's borderless windows as the window system keeps them: each with its options and whether it is on
// screen, in the order made. The desktop draws the ones on screen over the bar; a window that ignores the
// mouse takes no click, so clicks go on to what lies under it. Any thread reads; the app makes and orders
// windows on the main loop.
class BorderlessWindows final : public platform::BorderlessWindows {
public:
    struct Shown {
        platform::BorderlessWindowOptions options;
        bool visible = false;
    };

    explicit BorderlessWindows(ChangeSignal& changes);

    std::unique_ptr<platform::BorderlessWindow> makeWindow(platform::BorderlessWindowOptions options) override;

    // Every window not yet closed, on screen or not, in the order made.
    std::vector<Shown> windows() const;
    // The ones on screen, in the order made (later ones above).
    std::vector<platform::BorderlessWindowOptions> visibleWindows() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<std::pair<std::uint64_t, Shown>> windows;
        std::uint64_t nextId = 1;
    };
    class Window;

    ChangeSignal& changes_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sim
