#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/PowerSources.hpp"
#include "ZorvelUI/Rules/PowerReading.hpp"

namespace zorvel {
namespace {

using Json = rt::json::Value;

rt::json::Value battery(Json current, Json maximum, Json charging = false) {
    return {{"Type", "InternalBattery"},
            {"Current Capacity", current},
            {"Max Capacity", maximum},
            {"Is Charging", charging}};
}

TEST(PowerReading, ReadsTheInternalBatteryThroughMalformedEntries) {
    struct Row {
        const char* name;
        std::optional<platform::PowerSourcesInfo> info;
        PowerReading expected;
    };
    const Json ups = {{"Type", "UPS"}, {"Current Capacity", 10}, {"Max Capacity", 100}};
    const Row rows[] = {
        {"no information", std::nullopt, {std::nullopt, false, false, true}},
        {"desktop",
         platform::PowerSourcesInfo{"AC Power", Json::array()},
         {std::nullopt, false, false, true}},
        {"desktop on a UPS",
         platform::PowerSourcesInfo{"UPS Power", Json::array({ups})},
         {std::nullopt, false, false, true}},
        {"no providing type",
         platform::PowerSourcesInfo{std::nullopt, Json::array({battery(50, 100)})},
         {50, false, false, true}},
        {"on battery",
         platform::PowerSourcesInfo{"Battery Power", Json::array({battery(40, 100)})},
         {40, false, true, false}},
        {"charging",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(40, 100, true)})},
         {40, true, false, true}},
        {"list is not a list",
         platform::PowerSourcesInfo{"Battery Power", Json::object()},
         {std::nullopt, false, true, false}},
        {"skips malformed descriptions",
         platform::PowerSourcesInfo{
             "AC Power",
             Json::array(
                 {nullptr, 7, Json::object(), {{"Type", 3}}, ups, battery(30, 60), battery(90, 100)})},
         {50, false, false, true}},
        {"empty capacity",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(0, 0)})},
         {std::nullopt, false, false, true}},
        {"above full",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(150, 100)})},
         {150, false, false, true}},
        {"capacity as text",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery("50", 100)})},
         {std::nullopt, false, false, true}},
        {"capacity as fraction",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(50.5, 100)})},
         {std::nullopt, false, false, true}},
        {"charging flag not a boolean",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(50, 100, 1)})},
         {50, false, false, true}},
        {"rounds halves away from zero",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(1, 8)})},
         {13, false, false, true}},
        {"rounds to nearest",
         platform::PowerSourcesInfo{"AC Power", Json::array({battery(2, 3)})},
         {67, false, false, true}},
    };
    rt::VirtualLoop loop;
    sim::PowerSources sources(loop);
    for (const auto& row : rows) {
        sources.setInfo(row.info);
        EXPECT_EQ(PowerReading::read(sources), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace zorvel
