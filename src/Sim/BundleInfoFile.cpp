#include "Sim/BundleInfoFile.hpp"

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace sim::BundleInfoFile {

std::filesystem::path of(const std::filesystem::path& bundle) { return bundle / "Contents" / "Info.json"; }

std::optional<std::map<std::string, std::string>> read(const std::filesystem::path& bundle) {
    auto bytes = rt::files::read(of(bundle));
    if (!bytes || bytes->size() > 64 * 1024) return std::nullopt;
    try {
        auto value = rt::json::parse(*bytes);
        if (!value.is_object()) return std::nullopt;
        std::map<std::string, std::string> entries;
        for (const auto& [key, entry] : value.items()) {
            if (!entry.is_string()) return std::nullopt;
            entries[key] = entry.get<std::string>();
        }
        return entries;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void write(const std::filesystem::path& bundle, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(of(bundle).parent_path());
    rt::json::Value object = rt::json::Value::object();
    for (const auto& [key, value] : entries) object[key] = value;
    rt::files::writeAtomically(of(bundle), rt::json::write(object, rt::json::Style::pretty));
}

}  // namespace sim::BundleInfoFile
