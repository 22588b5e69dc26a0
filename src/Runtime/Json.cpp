#include "Runtime/Json.hpp"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rt::json {

namespace {

void writeString(std::string& out, const std::string& s) {
    out += '"';
    // Runs that need no escape are copied whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c != '/') continue;
        out.append(s, run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '/': out += "\\/"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            }
        }
    }
    out.append(s, run);
    out += '"';
}

void writeDouble(std::string& out, double d) {
    if (!std::isfinite(d)) throw EncodingError("Unable to encode the non-finite number " + std::to_string(d));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, result.ptr);
}

void newline(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void writeValue(std::string& out, const Value& v, Style style, int depth) {
    const bool pretty = style == Style::pretty;
    switch (v.type()) {
        case Value::value_t::null: out += "null"; break;
        case Value::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        case Value::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); break;
        case Value::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); break;
        case Value::value_t::number_float: writeDouble(out, v.get<double>()); break;
        case Value::value_t::string: writeString(out, v.get_ref<const std::string&>()); break;
        case Value::value_t::array: {
            if (v.empty()) {
                out += "[]";
                break;
            }
            out += '[';
            bool first = true;
            for (const auto& element : v) {
                if (!first) out += ',';
                first = false;
                if (pretty) newline(out, depth + 1);
                writeValue(out, element, style, depth + 1);
            }
            if (pretty) newline(out, depth);
            out += ']';
            break;
        }
        case Value::value_t::object: {
            if (v.empty()) {
                out += "{}";
                break;
            }
            out += '{';
            bool first = true;
            // nlohmann's object is a std::map: its iteration order is the sorted key order.
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                if (pretty) newline(out, depth + 1);
                writeString(out, it.key());
                out += pretty ? " : " : ":";
                writeValue(out, it.value(), style, depth + 1);
            }
            if (pretty) newline(out, depth);
            out += '}';
            break;
        }
        case Value::value_t::binary:
        case Value::value_t::discarded: throw EncodingError("Unable to encode a binary or discarded value");
    }
}

std::string childPath(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

}  // namespace

std::string write(const Value& value, Style style) {
    std::string out;
    writeValue(out, value, style, 0);
    return out;
}

Value parse(std::string_view text) {
    try {
        return Value::parse(text);
    } catch (const nlohmann::json::exception& e) {  // syntax errors, and numbers too large for a double
        throw DecodeError("", std::string("The data isn't valid JSON: ") + e.what());
    }
}

std::size_t nestingDepth(const Value& value) {
    std::size_t deepest = 0;
    std::vector<std::pair<const Value*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *current) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

DecodeError::DecodeError(std::string p, const std::string& message)
    : std::runtime_error(p.empty() ? message : p + ": " + message), path(std::move(p)) {}

Reader::Reader(const Value& value, std::string path) : value_(value), path_(std::move(path)) {}

void Reader::fail(const std::string& message) const { throw DecodeError(path_, message); }

std::string Reader::describeType() const {
    if (value_.is_number()) return "a number";
    if (value_.is_boolean()) return "a boolean";
    if (value_.is_string()) return "a string";
    if (value_.is_null()) return "null";
    if (value_.is_array()) return "an array";
    return "an object";
}

void Reader::requireObject() const {
    if (!value_.is_object()) fail("expected an object but found " + describeType());
}

void Reader::requireArray() const {
    if (!value_.is_array()) fail("expected an array but found " + describeType());
}

bool Reader::has(std::string_view key) const { return value_.is_object() && value_.contains(key); }

Reader Reader::field(std::string_view key) const {
    requireObject();
    auto it = value_.find(key);
    if (it == value_.end()) fail("missing required key \"" + std::string(key) + "\"");
    return Reader(*it, childPath(path_, key));
}

std::optional<Reader> Reader::optionalField(std::string_view key) const {
    requireObject();
    auto it = value_.find(key);
    if (it == value_.end() || it->is_null()) return std::nullopt;
    return Reader(*it, childPath(path_, key));
}

Reader Reader::element(std::size_t index) const {
    requireArray();
    if (index >= value_.size()) fail("index " + std::to_string(index) + " is out of range");
    return Reader(value_[index], path_ + "[" + std::to_string(index) + "]");
}

std::size_t Reader::size() const {
    requireArray();
    return value_.size();
}

bool Reader::asBool() const {
    if (!value_.is_boolean()) fail("expected a boolean but found " + describeType());
    return value_.get<bool>();
}

std::int64_t Reader::asInt() const {
    if (value_.is_number_integer()) {
        if (value_.is_number_unsigned() && value_.get<std::uint64_t>() > INT64_MAX)
            fail("the number does not fit a 64-bit integer");
        return value_.get<std::int64_t>();
    }
    if (value_.is_number_float()) {
        double d = value_.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
        fail("expected an integer but found " + value_.dump());
    }
    fail("expected an integer but found " + describeType());
}

double Reader::asDouble() const {
    if (!value_.is_number()) fail("expected a number but found " + describeType());
    return value_.get<double>();
}

std::string Reader::asString() const {
    if (!value_.is_string()) fail("expected a string but found " + describeType());
    return value_.get<std::string>();
}

std::optional<bool> Reader::optionalBool(std::string_view key) const {
    auto f = optionalField(key);
    return f ? std::optional(f->asBool()) : std::nullopt;
}
std::optional<std::int64_t> Reader::optionalInt(std::string_view key) const {
    auto f = optionalField(key);
    return f ? std::optional(f->asInt()) : std::nullopt;
}
std::optional<double> Reader::optionalDouble(std::string_view key) const {
    auto f = optionalField(key);
    return f ? std::optional(f->asDouble()) : std::nullopt;
}
std::optional<std::string> Reader::optionalString(std::string_view key) const {
    auto f = optionalField(key);
    return f ? std::optional(f->asString()) : std::nullopt;
}

}  // namespace rt::json
