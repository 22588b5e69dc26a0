#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "Platform/PowerSources.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

// The Mac's power: a laptop with an internal battery, or whatever raw (even malformed) information a test
// hands in. Every change posts the power-source notification on the main loop.
class PowerSources final : public platform::PowerSources {
public:
    // Starts as a laptop on its adapter with a full battery that is not charging.
    explicit PowerSources(rt::MainLoop& loop);

    std::optional<platform::PowerSourcesInfo> copyInfo() const override;
    platform::Subscription observeChanges(std::function<void()> callback) override;

    // A laptop: its internal battery at `percent` of a 100-unit capacity.
    void setLaptop(std::int64_t percent, bool isCharging, bool onBattery);
    void setInfo(std::optional<platform::PowerSourcesInfo> info);

private:
    mutable std::mutex mutex_;
    std::optional<platform::PowerSourcesInfo> info_;
    Notifier<> changed_;
};

}  // namespace sim
