#pragma once
// Reading the values of a JSON project file: each reader names the field it reads as a path
// like "files[2].source", and every refusal is a ProjectError that starts with that path.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "build_error.h"

namespace setup::builder {

class ProjectError : public BuildError {
 public:
  using BuildError::BuildError;
};

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& path, const std::string& why);
std::string Got(const Json& value);  // "got array", for messages
std::string Member(const std::string& path, std::string_view key);
std::string Item(const std::string& path, size_t index);

const Json& ExpectObject(const Json& value, const std::string& path);
const Json& ExpectArray(const Json& value, const std::string& path);
// A key that is not allowed is an error naming it (a misspelt field).
void CheckKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> allowed);
const Json* Find(const Json& object, std::string_view key);
const Json& Require(const Json& object, const std::string& path, std::string_view key);

// Strings as they are; integers as decimal text; booleans as the flags "1" and "0".
std::string Text(const Json& value, const std::string& path);
std::string String(const Json& value, const std::string& path);
// An integer, also written as a decimal string (FILETIME values exceed what some JSON
// writers keep exactly).
int64_t Integer(const Json& value, const std::string& path, int64_t min, int64_t max);
bool Boolean(const Json& value, const std::string& path);

std::optional<int64_t> ParseDecimal(std::string_view text);
std::string CodePointName(char32_t c);  // "U+00E9"

template <typename T>
T Choice(const Json& value, const std::string& path, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, result] : choices) {
    if (value.is_string() && value.get<std::string>() == name) return result;
    names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  }
  Fail(path, "expected one of " + names);
}

}  // namespace setup::builder
