#include "shell/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataByKeyValue(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(taviParseData(c.encoded), c.plain) << c.encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string encoded = dataByKeyValue(all);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(taviParseData(encoded), all);
    // The two characters past the letters and digits are "+" and "/", not a URL-safe variant.
    EXPECT_EQ(dataByKeyValue("\xfb\xff"), "+/8=");
}

TEST(Base64, LenientDecoderStopsAtTheFirstUnusableCharacter) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    const Case cases[] = {
        {"Zm9v!Zm9v", "foo"},      // a character outside the alphabet ends the text
        {"Zm9vYg==Zm9v", "foob"},  // so does the first "="
        {"Zm9v=Zm9v", "foo"},
        {"Zm 9v", "f"},    // a blank is not in the alphabet: "Zm" gives one byte
        {"Zm9vY", "foo"},  // a single left-over character gives nothing
        {"Z", ""},
        {"Zh", "f"},  // the unused low bits of a partial group are ignored
        {"Zm9", "fo"},
        {"=Zm9v", ""},
        {"-_", ""},  // URL-safe characters are not accepted
    };
    for (const Case& c : cases) EXPECT_EQ(taviParseData(c.text), c.decoded) << c.text;
}

}  // namespace
}  // namespace gravenook
