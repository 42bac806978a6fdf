#include "uninstall/logged_paths.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace setup {
namespace {

constexpr char kBlanks[] = " \t";

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Quotes around a value are dropped, as a read by key drops them.
std::string Unquoted(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

bool ParseKeyNumber(const std::string& key, uint64_t& number) {
  if (key.empty() || key.size() > 19 || key[0] < '1' || key[0] > '9') return false;
  number = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

}  // namespace

std::vector<std::string> LoggedPathsInOrder(const std::vector<std::string>& lines) {
  std::vector<std::pair<uint64_t, std::string>> numbered;
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    uint64_t number = 0;
    if (equals == std::string::npos || !ParseKeyNumber(Trimmed(line.substr(0, equals)), number)) continue;
    numbered.emplace_back(number, Unquoted(Trimmed(line.substr(equals + 1))));
  }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& one, const auto& other) { return one.first < other.first; });
  numbered.erase(std::unique(numbered.begin(), numbered.end(),
                             [](const auto& one, const auto& other) { return one.first == other.first; }),
                 numbered.end());
  std::vector<std::string> paths;
  paths.reserve(numbered.size());
  for (auto& entry : numbered) paths.push_back(std::move(entry.second));
  return paths;
}

}  // namespace setup
