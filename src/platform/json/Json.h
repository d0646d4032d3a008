// Thin helpers over nlohmann::json for the reads and writes the game does: translation files,
// coupon maps, backend replies and request bodies. Use nlohmann::json directly for the rest.
//
// Nothing here throws. A failed parse gives null; a missing member, an element out of range or
// a value of the wrong type gives the caller's fallback; lookups never insert into the value
// being read.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace gn::json {

// Deepest nesting of arrays and objects a parsed document may have. Copying, printing and
// comparing a value recurse once per level, so a deeper document from outside could exhaust
// the stack; no file or reply of the game comes near it.
inline constexpr std::size_t kMaxDepth = 256;

// The value tree of `text`, or null (is_null()) when it is not valid JSON or nests deeper
// than kMaxDepth.
nlohmann::json parse(std::string_view text) noexcept;

// The member `name` of an object; a null value when `value` is not an object or has no such
// member. The reference stays valid as long as `value` does.
const nlohmann::json& child(const nlohmann::json& value, std::string_view name) noexcept;
// Element `index` of an array; a null value when `value` is not an array or is too short.
const nlohmann::json& element(const nlohmann::json& value, std::size_t index) noexcept;

// A value as T, or `fallback` when it is not of that kind:
//   bool: a JSON boolean only;
//   int: any JSON number inside the int range (a fraction is dropped, toward zero);
//   double / float: any JSON number;
//   std::string: a JSON string only.
template <typename T>
T as(const nlohmann::json& value, T fallback) noexcept;

// The member `name` of an object as T (the rules of `as`), or `fallback`.
template <typename T>
T member(const nlohmann::json& object, std::string_view name, T fallback) noexcept {
    return as<T>(child(object, name), std::move(fallback));
}

// The shapes the game reads most: a text member (empty when absent) and an int member (0).
inline std::string stringMember(const nlohmann::json& object, std::string_view name,
                                std::string fallback = {}) noexcept {
    return member<std::string>(object, name, std::move(fallback));
}
inline int intMember(const nlohmann::json& object, std::string_view name, int fallback = 0) noexcept {
    return member<int>(object, name, fallback);
}

// Indented text of `value` for request bodies. Invalid UTF-8 in a string (a typed e-mail, a
// server reply passed on) is written with U+FFFD in place of the bad bytes.
std::string styled(const nlohmann::json& value) noexcept;

}  // namespace gn::json
