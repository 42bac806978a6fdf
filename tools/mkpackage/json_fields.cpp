/*
 * Turns parsed JSON values into C++ ones and reports refusals with the path of the field at fault.
 * Callers build paths with Member and Item as they descend, check shapes with the Expect functions
 * and CheckKeys, fetch fields with Find or Require, and convert them with Text, String, Integer or
 * Boolean. Failures go through Fail, which throws, so a reader that returns has a usable value.
 * The functions share no state.
 */
#include "json_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace setup::builder {

[[noreturn]] void Fail(const std::string& path, const std::string& why) { throw ProjectError(path + ": " + why); }

std::string Got(const Json& value) {
  // The library's type name is "number" for whole and fractional numbers alike, so without this
  // case a refused 1.5 would read "expected an integer, got number".
  if (value.is_number_float()) return "got a fractional number";
  return std::string("got ") + value.type_name();
}

// The root has an empty path, so its fields are named without a leading dot: "" and "files" give
// "files", while "files[2]" and "source" give "files[2].source".
std::string Member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

const Json& ExpectObject(const Json& value, const std::string& path) {
  if (!value.is_object()) Fail(path, "expected an object, " + Got(value));
  return value;
}

const Json& ExpectArray(const Json& value, const std::string& path) {
  if (!value.is_array()) Fail(path, "expected an array, " + Got(value));
  return value;
}

void CheckKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> allowed) {
  // The default JSON object keeps its keys sorted, so with several unknown fields the first in
  // that order is reported, not the first in the file.
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(Member(path, key), "unknown field");
}

// The result points into the object and lives only as long as it does. A field that is present but
// null still gives a pointer, so Require accepts it and leaves the refusal to the reader that
// converts it.
const Json* Find(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json& Require(const Json& object, const std::string& path, std::string_view key) {
  const Json* value = Find(object, key);
  if (!value) Fail(Member(path, key), "missing");
  return *value;
}

// Strings go in as they are; integers as decimal text; booleans as the flags "1" and "0".
std::string Text(const Json& value, const std::string& path) {
  if (value.is_string()) return value.get<std::string>();
  // Unsigned has to be tested first, because is_number_integer is true for unsigned values too:
  // 18446744073709551615 read as int64_t would come out as "-1".
  if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  Fail(path, "expected a string, an integer or a boolean, " + Got(value));
}

std::string String(const Json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "expected a string, " + Got(value));
  return value.get<std::string>();
}

std::string CodePointName(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
  int64_t result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // The end check refuses trailing characters, so "12x" is no number even though from_chars reads
  // 12 from it. A leading minus is accepted; a plus sign or a space in front is not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return result;
}

// An integer, also written as a decimal string (FILETIME values exceed what some JSON
// writers keep exactly).
int64_t Integer(const Json& value, const std::string& path, int64_t min, int64_t max) {
  std::optional<int64_t> number;
  // A number above INT64_MAX becomes nullopt rather than wrapping to a negative value that might
  // pass the range check. It is then refused as out of range, whereas a string that does not parse
  // gets the message quoting its text.
  if (value.is_number_unsigned())
    number = value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? std::nullopt
                                                                      : std::optional<int64_t>(value.get<int64_t>());
  else if (value.is_number_integer())
    number = value.get<int64_t>();
  else if (value.is_string())
    number = ParseDecimal(value.get<std::string>());
  else
    Fail(path, "expected an integer, " + Got(value));
  if (!number && value.is_string()) Fail(path, "expected an integer, got \"" + value.get<std::string>() + "\"");
  if (!number || *number < min || *number > max)
    Fail(path, "out of range " + std::to_string(min) + ".." + std::to_string(max));
  return *number;
}

bool Boolean(const Json& value, const std::string& path) {
  if (value.is_boolean()) return value.get<bool>();
  // The numbers 0 and 1 are accepted too, matching the flags that Text writes for booleans; 2 or
  // the string "1" is refused.
  if (value.is_number_integer() && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1))
    return value.get<int64_t>() == 1;
  Fail(path, "expected true or false, " + Got(value));
}

}  // namespace setup::builder
