#include "Sim/ApplicationPreferences.hpp"

#include "Runtime/Files.hpp"
#include "Sim/PreferenceFile.hpp"

namespace sim {

std::optional<rt::json::Value> ApplicationPreferences::domain(const std::string& application) const {
    auto text = rt::files::read(fileOf(application));
    if (!text) return std::nullopt;
    try {
        auto value = rt::json::parse(*text);
        if (value.is_object()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void ApplicationPreferences::store(const std::string& application, const std::string& key,
                                   rt::json::Value encoded) {
    auto values = domain(application).value_or(rt::json::Value::object());
    values[key] = std::move(encoded);
    std::filesystem::create_directories(folder_);
    rt::files::writeAtomically(fileOf(application), rt::json::write(values, rt::json::Style::pretty));
}

std::optional<std::vector<std::string>> ApplicationPreferences::keys(const std::string& application) const {
    std::lock_guard lock(mutex_);
    auto values = domain(application);
    if (!values) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, unused] : values->items()) keys.push_back(key);
    return keys;
}

std::optional<platform::PreferenceValue> ApplicationPreferences::value(const std::string& application,
                                                                       const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto values = domain(application);
    if (!values || !values->contains(key)) return std::nullopt;
    return PreferenceFile::decoded((*values)[key]);
}

void ApplicationPreferences::setValue(const std::string& application, const std::string& key,
                                      platform::PreferenceValue value) {
    std::lock_guard lock(mutex_);
    store(application, key, PreferenceFile::encoded(value));
}

bool ApplicationPreferences::copyValue(const std::string& key, const std::string& fromApplication,
                                       const std::string& toApplication) {
    std::lock_guard lock(mutex_);
    auto values = domain(fromApplication);
    if (!values || !values->contains(key)) return false;
    auto value = PreferenceFile::decoded((*values)[key]);
    if (!value) return false;
    store(toApplication, key, PreferenceFile::encoded(*value));
    return true;
}

}  // namespace sim
