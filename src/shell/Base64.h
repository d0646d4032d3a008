// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks) for the save store's keys
// and values. The decoder is lenient on purpose: it stops at the first character it cannot
// use, so a damaged entry reads as whatever its valid start decodes to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gravenook {

// Encodes `length` bytes.
[[nodiscard]] std::string taviSaveData(const unsigned char* bytes, std::size_t length);

// Decodes up to the end of `text`, the first "=" or the first character outside the alphabet,
// whichever comes first; a final group of two or three characters gives one or two bytes, a
// single left-over character nothing.
[[nodiscard]] std::string taviParseData(std::string_view text);

// The Base64 text of a string's bytes: how the store spells its engine keys and values.
[[nodiscard]] std::string dataByKeyValue(std::string_view text);

}  // namespace gravenook
