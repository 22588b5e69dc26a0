#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Json.hpp"

namespace {

using rt::json::Reader;
using rt::json::Style;
using rt::json::Value;

TEST(JsonWriter, SortsKeysAtEveryDepthAndEscapesSlashes) {
    Value v = {{"zeta", 1}, {"alpha", {{"b", "x/y"}, {"a", true}}}, {"list", {3, "q\"\\\n"}}};
    EXPECT_EQ(rt::json::write(v), R"({"alpha":{"a":true,"b":"x\/y"},"list":[3,"q\"\\\n"],"zeta":1})");
}

TEST(JsonWriter, PrettyFormIsTwoSpaceIndentedWithSpacedColons) {
    Value v = {{"b", Value::array()}, {"a", {{"c", 0.65}}}, {"d", Value::object()}, {"e", {1, 2}}};
    EXPECT_EQ(rt::json::write(v, Style::pretty),
              "{\n"
              "  \"a\" : {\n"
              "    \"c\" : 0.65\n"
              "  },\n"
              "  \"b\" : [],\n"
              "  \"d\" : {},\n"
              "  \"e\" : [\n"
              "    1,\n"
              "    2\n"
              "  ]\n"
              "}");
}

TEST(JsonWriter, NumbersTakeTheirShortestFormAndNonFiniteOnesFail) {
    EXPECT_EQ(rt::json::write(Value(1.0)), "1");
    EXPECT_EQ(rt::json::write(Value(0.1)), "0.1");
    EXPECT_EQ(rt::json::write(Value(-3)), "-3");
    EXPECT_EQ(rt::json::write(Value(123456789.25)), "123456789.25");
    EXPECT_THROW(rt::json::write(Value(std::numeric_limits<double>::infinity())), rt::json::EncodingError);
    EXPECT_THROW(rt::json::write(Value{{"x", std::nan("")}}), rt::json::EncodingError);
    EXPECT_EQ(rt::json::write(Value("\x01")), "\"\\u0001\"");
}

TEST(JsonReader, IsStrictAboutTypes) {
    Value v = rt::json::parse(R"({"flag":true,"n":2,"f":1.5,"whole":3.0,"s":"x","nothing":null})");
    Reader r(v);
    EXPECT_TRUE(r.boolean("flag"));
    EXPECT_EQ(r.integer("n"), 2);
    EXPECT_EQ(r.integer("whole"), 3);
    EXPECT_DOUBLE_EQ(r.number("n"), 2.0);
    EXPECT_THROW(r.integer("f"), rt::json::DecodeError);
    EXPECT_THROW(r.number("flag"), rt::json::DecodeError);
    EXPECT_THROW(r.boolean("n"), rt::json::DecodeError);
    EXPECT_THROW(r.string("n"), rt::json::DecodeError);
    EXPECT_EQ(r.optionalString("nothing"), std::nullopt);
    EXPECT_EQ(r.optionalString("absent"), std::nullopt);
    EXPECT_EQ(r.optionalString("s"), "x");
}

TEST(JsonReader, AMissingKeyNamesTheKeyAndItsPath) {
    Value v = rt::json::parse(R"({"outer":[{"ordinal":1},{"title":"t"}]})");
    Reader r(v);
    try {
        r.field("outer").element(1).integer("ordinal");
        FAIL() << "expected a decode error";
    } catch (const rt::json::DecodeError& e) {
        EXPECT_EQ(e.path, "outer[1]");
        EXPECT_NE(std::string(e.what()).find("\"ordinal\""), std::string::npos);
    }
    EXPECT_THROW(rt::json::parse("{not json"), rt::json::DecodeError);
    EXPECT_THROW(rt::json::parse("[51e454]"), rt::json::DecodeError);
}

TEST(JsonDepth, CountsNestingWithoutRecursing) {
    EXPECT_EQ(rt::json::nestingDepth(rt::json::parse("1")), 0u);
    EXPECT_EQ(rt::json::nestingDepth(rt::json::parse("[]")), 1u);
    EXPECT_EQ(rt::json::nestingDepth(rt::json::parse(R"({"a": [1, {"b": []}], "c": {}})")), 4u);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(rt::json::nestingDepth(rt::json::parse(deep)), 100000u);
}

}  // namespace
