#pragma once

#include <functional>
#include <memory>

#include "MenuBarEngine/MenuBarEngine.hpp"
#include "Platform/StatusItem.hpp"

namespace zorvel {

// The app shell's view of an engine: the engine interface plus the program's own status icon.
class HostEngine : public MenuBarEngine {
public:
    using TuckRefusedCallback = std::function<void()>;

    // The engine's icon status item; the shell gives it its image, tooltip and click action.
    virtual std::shared_ptr<platform::StatusItem> statusIcon() const = 0;

    // Called when a tuck is refused because it would hide the icon. An empty function stands for none.
    virtual TuckRefusedCallback onTuckRefused() const = 0;
    virtual void setOnTuckRefused(TuckRefusedCallback callback) = 0;

    // Shows every lane at once and leaves them shown, with no automatic re-hide.
    virtual void forceShowEverything() = 0;
};

}  // namespace zorvel
