#include "ZorvelUI/Rules/PowerReading.hpp"

#include <cmath>

namespace zorvel {

namespace {

std::optional<std::int64_t> integerEntry(const rt::json::Value& description, const char* key) {
    auto it = description.find(key);
    if (it == description.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

const rt::json::Value* internalBattery(const rt::json::Value& sources) {
    if (!sources.is_array()) return nullptr;
    for (const auto& description : sources) {
        if (!description.is_object()) continue;
        auto type = description.find("Type");
        if (type != description.end() && type->is_string() && type->get<std::string>() == "InternalBattery")
            return &description;
    }
    return nullptr;
}

}  // namespace

PowerReading PowerReading::read(const platform::PowerSources& sources) {
    auto info = sources.copyInfo();
    if (!info) return PowerReading{};
    PowerReading reading;
    reading.onBattery = info->providingPowerSourceType == "Battery Power";
    reading.pluggedIn = !reading.onBattery;
    const rt::json::Value* battery = internalBattery(info->sources);
    if (!battery) return reading;
    auto charging = battery->find("Is Charging");
    reading.charging = charging != battery->end() && charging->is_boolean() && charging->get<bool>();
    auto current = integerEntry(*battery, "Current Capacity");
    auto maximum = integerEntry(*battery, "Max Capacity");
    if (current && maximum && *maximum > 0)
        reading.percent = std::llround(static_cast<double>(*current) / static_cast<double>(*maximum) * 100.0);
    return reading;
}

}  // namespace zorvel
