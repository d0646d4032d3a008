/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions gather a group in one 32-bit integer with the first byte highest, then shift the
 * pieces out. The alphabet string drives the encoder and, through a table made from it at compile
 * time, the decoder, so the two cannot drift apart.
 */
#include "shell/Base64.h"

#include <array>
#include <cstdint>

namespace gravenook {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kNotInAlphabet;
    // The cast to unsigned char keeps the index from 0 to 255 where plain char is signed; the
    // decoder's lookup does the same.
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kDecodeTable = makeDecodeTable();

}  // namespace

std::string taviSaveData(const unsigned char* bytes, std::size_t length) {
    std::string out;
    // Four characters for every started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to `i` instead of subtracting from `length` matters: `length` is unsigned, and 2 - 3
    // would wrap to a huge number.
    for (; i + 3 <= length; i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(kAlphabet[(group >> 6) & 0x3F]);
        out.push_back(kAlphabet[group & 0x3F]);
    }
    const std::size_t left = length - i;
    // The missing bytes count as zero bits: the single byte "M" (77) splits into 19 and 16, giving
    // "TQ==".
    if (left == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.append("==");
    } else if (left == 2) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(kAlphabet[(group >> 6) & 0x3F]);
        out.push_back('=');
    }
    return out;
}

std::string taviParseData(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int collected = 0;
    for (const char c : text) {
        const int value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) break;  // "=" is not in the alphabet either
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++collected == 4) {
            out.push_back(static_cast<char>((group >> 16) & 0xFF));
            out.push_back(static_cast<char>((group >> 8) & 0xFF));
            out.push_back(static_cast<char>(group & 0xFF));
            // Cleared after 24 bits, so the shifts never push bits out of the integer.
            group = 0;
            collected = 0;
        }
    }
    // A partial group: its unused low bits are dropped.
    if (collected == 2) {
        // "TQ" collects 19 * 64 + 16 = 1232, and 1232 >> 4 is 77, the "M" again.
        out.push_back(static_cast<char>((group >> 4) & 0xFF));
    } else if (collected == 3) {
        out.push_back(static_cast<char>((group >> 10) & 0xFF));
        out.push_back(static_cast<char>((group >> 2) & 0xFF));
    }
    return out;
}

std::string dataByKeyValue(std::string_view text) {
    return taviSaveData(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace gravenook
