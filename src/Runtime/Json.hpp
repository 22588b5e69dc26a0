#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt::json {

using Value = nlohmann::json;

// The one canonical writer of the system's files: keys sorted at every depth, "/" written as "\/".
// Compact: no whitespace. Pretty: two-space indentation, one member a line, " : " between key and value.
enum class Style { compact, pretty };

struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws EncodingError for a number that is not finite.
std::string write(const Value& value, Style style = Style::compact);

// Parses text into a value; throws DecodeError with the parser's complaint.
Value parse(std::string_view text);

// How deeply arrays and objects nest (a scalar is 0, "[]" is 1), counted without recursion, so that outside
// input can be refused before recursive readers walk it.
std::size_t nestingDepth(const Value& value);

// A decoding failure with the path of the offending value ("layout[2].ids[0].ordinal").
struct DecodeError : std::runtime_error {
    DecodeError(std::string path, const std::string& message);
    std::string path;
};

// Strict readers. A boolean is never a number, an integer field rejects 1.5, a missing required key fails
// naming the key, and a null optional reads as absent.
class Reader {
public:
    explicit Reader(const Value& value, std::string path = "");

    const Value& value() const { return value_; }
    const std::string& path() const { return path_; }

    void requireObject() const;
    void requireArray() const;
    bool has(std::string_view key) const;

    Reader field(std::string_view key) const;                    // required
    std::optional<Reader> optionalField(std::string_view key) const;  // missing or null: absent
    Reader element(std::size_t index) const;
    std::size_t size() const;  // of an array

    bool asBool() const;
    std::int64_t asInt() const;
    double asDouble() const;
    std::string asString() const;

    bool boolean(std::string_view key) const { return field(key).asBool(); }
    std::int64_t integer(std::string_view key) const { return field(key).asInt(); }
    double number(std::string_view key) const { return field(key).asDouble(); }
    std::string string(std::string_view key) const { return field(key).asString(); }
    std::optional<bool> optionalBool(std::string_view key) const;
    std::optional<std::int64_t> optionalInt(std::string_view key) const;
    std::optional<double> optionalDouble(std::string_view key) const;
    std::optional<std::string> optionalString(std::string_view key) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string describeType() const;

    const Value& value_;
    std::string path_;
};

}  // namespace rt::json
