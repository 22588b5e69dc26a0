// The resume file's bytes, apart from the rest so that the fuzz target builds them alone.
#include "Runtime/Json.hpp"
#include "ZorvelUI/SettingsUpdateResume.hpp"

namespace zorvel {

std::optional<SettingsUpdateResume::Receipt> SettingsUpdateResume::decode(std::string_view bytes, rt::Date now) {
    if (bytes.size() > largestFile) return std::nullopt;
    Receipt receipt;
    try {
        auto value = rt::json::parse(bytes);
        if (!value.is_object()) return std::nullopt;
        auto pane = value.find("pane");
        auto writtenAt = value.find("writtenAt");
        if (pane == value.end() || !pane->is_string() || writtenAt == value.end() || !writtenAt->is_number())
            return std::nullopt;
        receipt = {pane->get<std::string>(), rt::Date{writtenAt->get<double>()}};
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (receipt.writtenAt > now) return std::nullopt;
    if (now.sinceReference - receipt.writtenAt.sinceReference >= longestAgeSeconds) return std::nullopt;
    if (receipt.pane.empty()) return std::nullopt;
    return receipt;
}

std::string SettingsUpdateResume::encode(const Receipt& receipt) {
    rt::json::Value value = rt::json::Value::object();
    value["pane"] = receipt.pane;
    value["writtenAt"] = receipt.writtenAt.sinceReference;
    return rt::json::write(value);
}

}  // namespace zorvel
