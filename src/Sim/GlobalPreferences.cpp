#include "Sim/GlobalPreferences.hpp"

namespace sim {

namespace {

template <typename Map>
std::optional<rt::json::Value> lookUp(const Map& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<rt::json::Value> GlobalPreferences::value(std::string_view key) const {
    return lookUp(stored_, key);
}

void GlobalPreferences::setValue(std::string_view key, std::optional<rt::json::Value> value) {
    if (value) {
        operations_.push_back("set " + std::string(key) + " " + value->dump());
        stored_.insert_or_assign(std::string(key), std::move(*value));
    } else {
        operations_.push_back("remove " + std::string(key));
        if (auto it = stored_.find(key); it != stored_.end()) stored_.erase(it);
    }
}

bool GlobalPreferences::synchronize() {
    operations_.emplace_back("synchronize");
    return true;
}

std::optional<rt::json::Value> GlobalPreferences::valueInEffect(std::string_view key) const {
    return lookUp(inEffect_, key);
}

void GlobalPreferences::beginLoginSession() {
    inEffect_ = stored_;
}

}  // namespace sim
