#include "Sim/PowerSources.hpp"

namespace sim {

namespace {

platform::PowerSourcesInfo laptopInfo(std::int64_t percent, bool isCharging, bool onBattery) {
    const char* state = onBattery ? "Battery Power" : "AC Power";
    rt::json::Value battery = {
        {"Type", "InternalBattery"}, {"Name", "InternalBattery-0"}, {"Current Capacity", percent},
        {"Max Capacity", 100},       {"Is Charging", isCharging},   {"Power Source State", state},
        {"Is Present", true},
    };
    return platform::PowerSourcesInfo{state, rt::json::Value::array({battery})};
}

}  // namespace

PowerSources::PowerSources(rt::MainLoop& loop) : info_(laptopInfo(100, false, false)), changed_(loop) {}

std::optional<platform::PowerSourcesInfo> PowerSources::copyInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

platform::Subscription PowerSources::observeChanges(std::function<void()> callback) {
    return changed_.subscribe(std::move(callback));
}

void PowerSources::setLaptop(std::int64_t percent, bool isCharging, bool onBattery) {
    setInfo(laptopInfo(percent, isCharging, onBattery));
}

void PowerSources::setInfo(std::optional<platform::PowerSourcesInfo> info) {
    {
        std::lock_guard lock(mutex_);
        info_ = std::move(info);
    }
    changed_.post();
}

}  // namespace sim
