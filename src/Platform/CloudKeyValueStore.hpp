#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's iCloud key-value store on this Mac: a local copy that the system keeps in step with the other
// Macs signed in to the same account. Main thread only.
class CloudKeyValueStore {
public:
    using ObserverId = std::uint64_t;

    virtual ~CloudKeyValueStore() = default;

    // The bytes under `key`; none when the key is absent or holds a value of another kind (text, a number).
    virtual std::optional<std::string> data(std::string_view key) const = 0;
    virtual void setData(std::string_view key, std::string bytes) = 0;
    virtual void removeObject(std::string_view key) = 0;
    // Asks for an exchange with iCloud now; false when this copy of the app cannot sync.
    virtual bool synchronize() = 0;

    // The signed-in iCloud account's identity token; none when nobody is signed in.
    virtual std::optional<std::string> identityToken() const = 0;

    // `handler` runs on the main loop each time the contents were changed from outside (another Mac, iCloud),
    // never for this Mac's own writes.
    virtual ObserverId addExternalChangeObserver(std::function<void()> handler) = 0;
    virtual void removeExternalChangeObserver(ObserverId id) = 0;
};

}  // namespace platform
