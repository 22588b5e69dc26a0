#include "ZorvelCore/Reports/InstallID.hpp"

#include <optional>
#include <system_error>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Uuid.hpp"

namespace zorvel::InstallID {

namespace {

std::optional<rt::json::Value> readObject(const std::filesystem::path& file) {
    auto text = rt::files::read(file);
    if (!text) return std::nullopt;
    try {
        auto parsed = rt::json::parse(*text);
        if (parsed.is_object()) return parsed;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> nonEmptyInstall(const rt::json::Value& object) {
    auto found = object.find("install");
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

// Our own file counts only when it holds nothing but strings, so a damaged one is rewritten whole.
std::optional<std::string> stored(const std::filesystem::path& file) {
    auto object = readObject(file);
    if (!object) return std::nullopt;
    for (const auto& member : *object)
        if (!member.is_string()) return std::nullopt;
    return nonEmptyInstall(*object);
}

}  // namespace

std::string value(const std::filesystem::path& dataFolder) {
    if (auto id = stored(dataFolder / "install.json")) return *id;
    std::string id = rt::Uuid::random().string();
    if (auto beta = readObject(dataFolder / "beta.json"))
        if (auto adopted = nonEmptyInstall(*beta)) id = *adopted;
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    try {
        // Atomically: a crash mid-write must not leave a torn file that would change the id next time.
        rt::files::writeAtomically(dataFolder / "install.json", rt::json::write(rt::json::Value{{"install", id}}));
    } catch (const std::exception&) {
    }
    return id;
}

}  // namespace zorvel::InstallID
