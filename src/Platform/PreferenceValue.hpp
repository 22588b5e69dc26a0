#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Runtime/Date.hpp"

namespace platform {

// One preferences value in its property-list form, as the preferences system keeps it: a Boolean, an integer,
// a real, a string, data, a date, an array or a dictionary. Integers and reals stay apart (3 is not 3.0) and
// data and dates are kinds of their own, so a value read from one domain can be stored in another unchanged.
struct PreferenceValue {
    using Data = std::vector<std::uint8_t>;
    using Array = std::vector<PreferenceValue>;
    using Dictionary = std::map<std::string, PreferenceValue>;
    using Storage = std::variant<bool, std::int64_t, double, std::string, Data, rt::Date, Array, Dictionary>;

    PreferenceValue(bool value) : storage(value) {}
    PreferenceValue(int value) : storage(std::int64_t{value}) {}
    PreferenceValue(std::int64_t value) : storage(value) {}
    PreferenceValue(double value) : storage(value) {}
    PreferenceValue(const char* value) : storage(std::string(value)) {}
    PreferenceValue(std::string value) : storage(std::move(value)) {}
    PreferenceValue(Data value) : storage(std::move(value)) {}
    PreferenceValue(rt::Date value) : storage(value) {}
    PreferenceValue(Array value) : storage(std::move(value)) {}
    PreferenceValue(Dictionary value) : storage(std::move(value)) {}

    // The value as that kind; null when it is another.
    template <typename Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&storage);
    }

    Storage storage;

    friend bool operator==(const PreferenceValue&, const PreferenceValue&) = default;
};

}  // namespace platform
