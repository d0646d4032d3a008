#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace gn {
namespace {

TEST(JsonParse, FailureGivesNullNeverThrows) {
    const char* broken[] = {"", "   ", "{", "not json", "{\"TIME\": 1,}", "\xff\xfe", "[1, 2", "{\"a\" 1}"};
    for (const char* text : broken) EXPECT_TRUE(json::parse(text).is_null()) << text;

    const nlohmann::json reply = json::parse(R"({"TIME": "2024-05-01 10:20:30", "VER": 161})");
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(json::intMember(reply, "VER"), 161);
    // A body is taken from bytes and a count: no terminator, maybe more bytes after it.
    const std::string bytes = "[1,2]garbage";
    EXPECT_EQ(json::parse(std::string_view(bytes).substr(0, 5)).size(), 2u);
}

std::string nested(std::size_t depth, std::string_view inside = "1") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(JsonParse, DocumentsNestedBeyondTheLimitAreRefusedAsMalformed) {
    // At the limit a document is whole, and copying, printing and comparing it are safe.
    const nlohmann::json deepest = json::parse(nested(json::kMaxDepth));
    ASSERT_TRUE(deepest.is_array());
    const nlohmann::json copy = deepest;
    EXPECT_EQ(copy, deepest);
    EXPECT_EQ(json::styled(copy).size(), json::styled(deepest).size());

    EXPECT_TRUE(json::parse(nested(json::kMaxDepth + 1)).is_null());
    EXPECT_TRUE(json::parse(R"({"a":)" + nested(100'000) + "}").is_null());
    // The library reads up to a zero byte; so does the count, and what follows it is not nesting.
    EXPECT_EQ(json::parse(std::string("[1]\0", 4) + nested(100'000)).size(), 1u);
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string brackets(100'000, '[');
    EXPECT_EQ(json::stringMember(json::parse(R"({"a": "\")" + brackets + R"("})"), "a"), "\"" + brackets);
}

TEST(JsonMember, WrongTypesAndMissingMembersGiveTheFallback) {
    const nlohmann::json reply = json::parse(R"({
        "TIME": "2024-05-01", "VER": 161, "fraction": 1.9, "negative": -2.5, "huge": 1e12,
        "unsignedHuge": 18446744073709551615, "flag": true, "digits": "12", "nothing": null, "list": [1, 2]
    })");
    ASSERT_TRUE(reply.is_object());
    const std::size_t membersBefore = reply.size();

    struct IntCase {
        const char* name;
        int expected;
    };
    constexpr IntCase ints[] = {
        {"VER", 161}, {"fraction", 1}, {"negative", -2}, {"huge", -7}, {"unsignedHuge", -7},
        {"flag", -7}, {"digits", -7},  {"nothing", -7},  {"list", -7}, {"missing", -7},
    };
    for (const IntCase& c : ints) EXPECT_EQ(json::member<int>(reply, c.name, -7), c.expected) << c.name;

    EXPECT_EQ(json::stringMember(reply, "TIME"), "2024-05-01");
    EXPECT_EQ(json::stringMember(reply, "VER"), "");  // a number is not text
    EXPECT_EQ(json::stringMember(reply, "missing", "t"), "t");
    EXPECT_TRUE(json::member<bool>(reply, "flag", false));
    EXPECT_FALSE(json::member<bool>(reply, "VER", false));
    EXPECT_DOUBLE_EQ(json::member<double>(reply, "VER", 0.0), 161.0);
    EXPECT_DOUBLE_EQ(json::member<double>(reply, "digits", 0.5), 0.5);

    // Members of something that is not an object.
    for (const char* text : {"[1, 2]", "\"text\"", "null", "3"}) {
        EXPECT_EQ(json::intMember(json::parse(text), "VER", 4), 4) << text;
    }
    EXPECT_EQ(reply.size(), membersBefore);  // reading inserted nothing
}

TEST(JsonMember, NestedLookupsThroughChildAndElement) {
    const nlohmann::json coupons = json::parse(R"({"COUPON": {"ABCDEFGH": "obj42"}, "d_Free": [3, "x"]})");
    EXPECT_EQ(json::stringMember(json::child(coupons, "COUPON"), "ABCDEFGH"), "obj42");
    EXPECT_EQ(json::stringMember(json::child(coupons, "COUPON"), "ZZZZZZZZ"), "");
    EXPECT_EQ(json::stringMember(json::child(coupons, "MISSING"), "ABCDEFGH"), "");

    const nlohmann::json& free = json::child(coupons, "d_Free");
    EXPECT_EQ(json::as<int>(json::element(free, 0), -1), 3);
    EXPECT_EQ(json::as<int>(json::element(free, 1), -1), -1);
    EXPECT_EQ(json::as<int>(json::element(free, 2), -1), -1);
    EXPECT_TRUE(json::element(coupons, 0).is_null());  // an object is not an array
}

TEST(JsonStyled, InvalidUtf8IsReplacedNotThrown) {
    nlohmann::json body;
    body["username"] = std::string("pl\xc3\x28yer@example.com");  // a broken two-byte sequence
    body["email"] = "plain@example.com";
    std::string text;
    ASSERT_NO_THROW(text = json::styled(body));
    EXPECT_NE(text.find('\n'), std::string::npos);  // indented, one member per line
    const nlohmann::json back = json::parse(text);
    ASSERT_TRUE(back.is_object());
    EXPECT_EQ(json::stringMember(back, "email"), "plain@example.com");
    EXPECT_EQ(json::stringMember(back, "username"), "pl\xef\xbf\xbd(yer@example.com");
}

}  // namespace
}  // namespace gn
