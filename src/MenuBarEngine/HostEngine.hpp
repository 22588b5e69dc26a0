#pragma once

#include <functional>
#include <memory>

#include "Platform/StatusItem.hpp"

namespace zorvel {

// What the app shell needs of an engine beyond the engine interface the model uses: the engine's own icon
// status item, word of a refused tuck, and showing everything at once. Every engine implements both
// interfaces on one object.
class HostEngine {
public:
    using TuckRefusedCallback = std::function<void()>;

    virtual ~HostEngine() = default;

    // The engine's icon; the shell gives it its image, tooltip and click action.
    virtual std::shared_ptr<platform::StatusItem> statusIcon() const = 0;
    // Called when the engine refuses to tuck items away because the tuck would hide its own icon. An empty
    // function stands for none.
    virtual TuckRefusedCallback onTuckRefused() const = 0;
    virtual void setOnTuckRefused(TuckRefusedCallback callback) = 0;
    // Shows every lane at once and leaves them shown, with no automatic re-hide.
    virtual void forceShowEverything() = 0;
};

}  // namespace zorvel
