#include "Sim/GlobalPreferences.hpp"

#include "Runtime/Files.hpp"

namespace sim {

namespace {

template <typename Map>
std::optional<rt::json::Value> lookUp(const Map& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

template <typename Map>
rt::json::Value asObject(const Map& map) {
    rt::json::Value object = rt::json::Value::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

template <typename Map>
bool readObject(const rt::json::Value& json, const char* key, Map& into) {
    if (!json.contains(key)) return true;
    const auto& object = json[key];
    if (!object.is_object()) return false;
    for (const auto& [name, value] : object.items()) into.insert_or_assign(name, value);
    return true;
}

}  // namespace

GlobalPreferences::GlobalPreferences(std::filesystem::path file) : file_(std::move(file)) { read(); }

void GlobalPreferences::read() {
    auto text = rt::files::read(*file_);
    if (!text) return;
    auto json = rt::json::Value::parse(*text, nullptr, false);
    Values stored, inEffect;
    const bool readable = json.is_object() && readObject(json, "stored", stored) &&
                          readObject(json, "inEffect", inEffect) &&
                          (!json.contains("loginSessionStartedAt") || json["loginSessionStartedAt"].is_number());
    if (!readable) {
        std::error_code ignored;
        std::filesystem::rename(*file_, std::filesystem::path(*file_) += ".unreadable", ignored);
        return;
    }
    stored_ = std::move(stored);
    inEffect_ = std::move(inEffect);
    if (json.contains("loginSessionStartedAt")) {
        sessionStart_ = rt::WallTime(rt::seconds(json["loginSessionStartedAt"].get<double>()));
    }
}

bool GlobalPreferences::write() const {
    if (!file_) return true;
    rt::json::Value json = {{"stored", asObject(stored_)}, {"inEffect", asObject(inEffect_)}};
    if (sessionStart_)
        json["loginSessionStartedAt"] = rt::toSeconds(sessionStart_->time_since_epoch());
    try {
        std::filesystem::create_directories(file_->parent_path());
        rt::files::writeAtomically(*file_, json.dump());
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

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
    return write();
}

std::optional<rt::json::Value> GlobalPreferences::valueInEffect(std::string_view key) const {
    return lookUp(inEffect_, key);
}

void GlobalPreferences::beginLoginSession(rt::WallTime at) {
    inEffect_ = stored_;
    sessionStart_ = at;
    write();
}

}  // namespace sim
