#include "Sim/PreferenceFile.hpp"

#include <cmath>
#include <limits>

namespace sim::PreferenceFile {

namespace {

using platform::PreferenceValue;
using Json = rt::json::Value;

// Deeper than any real preferences; keeps the recursive reader safe.
constexpr std::size_t deepestNesting = 256;

constexpr char hexDigits[] = "0123456789abcdef";

std::string hexOf(const PreferenceValue::Data& data) {
    std::string text;
    text.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        text.push_back(hexDigits[byte >> 4]);
        text.push_back(hexDigits[byte & 0xF]);
    }
    return text;
}

std::optional<PreferenceValue::Data> dataOf(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    PreferenceValue::Data data;
    data.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        data.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return data;
}

// JSON has no infinities or NaN; a real keeps them as words.
Json realOf(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

std::optional<double> realFrom(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (!json.is_string()) return std::nullopt;
    const auto& word = json.get_ref<const std::string&>();
    if (word == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (word == "inf") return std::numeric_limits<double>::infinity();
    if (word == "-inf") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<std::int64_t> integerFrom(const Json& json) {
    if (json.is_number_integer() && !json.is_number_unsigned()) return json.get<std::int64_t>();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())
        return static_cast<std::int64_t>(json.get<std::uint64_t>());
    return std::nullopt;
}

std::optional<PreferenceValue> read(const Json& json);

std::optional<PreferenceValue> arrayFrom(const Json& json) {
    if (!json.is_array()) return std::nullopt;
    PreferenceValue::Array array;
    for (const auto& element : json) {
        auto value = read(element);
        if (!value) return std::nullopt;
        array.push_back(std::move(*value));
    }
    return array;
}

std::optional<PreferenceValue> dictionaryFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    PreferenceValue::Dictionary dictionary;
    for (const auto& [key, element] : json.items()) {
        auto value = read(element);
        if (!value) return std::nullopt;
        dictionary.emplace(key, std::move(*value));
    }
    return dictionary;
}

std::optional<PreferenceValue> tagged(const std::string& kind, const Json& content) {
    if (kind == "boolean" && content.is_boolean()) return content.get<bool>();
    if (kind == "integer") {
        if (auto integer = integerFrom(content)) return *integer;
        return std::nullopt;
    }
    if (kind == "real") {
        if (auto real = realFrom(content)) return *real;
        return std::nullopt;
    }
    if (kind == "string" && content.is_string()) return content.get<std::string>();
    if (kind == "data" && content.is_string()) {
        if (auto data = dataOf(content.get_ref<const std::string&>())) return *data;
        return std::nullopt;
    }
    if (kind == "date") {
        if (auto seconds = realFrom(content)) return rt::Date{*seconds};
        return std::nullopt;
    }
    if (kind == "array") return arrayFrom(content);
    if (kind == "dictionary") return dictionaryFrom(content);
    return std::nullopt;
}

bool isKind(const std::string& name) {
    for (const char* kind : {"boolean", "integer", "real", "string", "data", "date", "array", "dictionary"})
        if (name == kind) return true;
    return false;
}

std::optional<PreferenceValue> read(const Json& json) {
    if (json.is_object() && json.size() == 1 && isKind(json.begin().key()))
        return tagged(json.begin().key(), json.begin().value());
    if (json.is_boolean()) return json.get<bool>();
    if (auto integer = integerFrom(json)) return *integer;
    if (json.is_number_float()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) return arrayFrom(json);
    if (json.is_object()) return dictionaryFrom(json);
    return std::nullopt;
}

}  // namespace

Json encoded(const PreferenceValue& value) {
    struct Visitor {
        Json operator()(bool v) const { return {{"boolean", v}}; }
        Json operator()(std::int64_t v) const { return {{"integer", v}}; }
        Json operator()(double v) const { return {{"real", realOf(v)}}; }
        Json operator()(const std::string& v) const { return {{"string", v}}; }
        Json operator()(const PreferenceValue::Data& v) const { return {{"data", hexOf(v)}}; }
        Json operator()(const rt::Date& v) const { return {{"date", realOf(v.sinceReference)}}; }
        Json operator()(const PreferenceValue::Array& v) const {
            Json array = Json::array();
            for (const auto& element : v) array.push_back(encoded(element));
            return {{"array", std::move(array)}};
        }
        Json operator()(const PreferenceValue::Dictionary& v) const {
            Json object = Json::object();
            for (const auto& [key, element] : v) object[key] = encoded(element);
            return {{"dictionary", std::move(object)}};
        }
    };
    return std::visit(Visitor{}, value.storage);
}

std::optional<PreferenceValue> decoded(const Json& json) {
    if (rt::json::nestingDepth(json) > deepestNesting) return std::nullopt;
    return read(json);
}

}  // namespace sim::PreferenceFile
