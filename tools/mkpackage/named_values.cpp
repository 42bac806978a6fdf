/*
 * Translates the names a packager writes into numeric codes, and lists the accepted names for
 * messages. Constant name and code tables hold the data: Table picks one by its CodeList, and Find
 * searches it for both the code lists and the system colours. ColourValue falls back to parsing
 * hex digits when no colour name matches. Nothing here changes at run time, so the calls need no
 * order.
 */
#include "named_values.h"

#include <algorithm>

namespace setup::builder {
namespace {

// Both spellings of a root share a code: "HKLM" and "HKEY_LOCAL_MACHINE" give 2. The codes skip 4,
// so a row's position says nothing about its code.
constexpr NamedCode kRoots[] = {{"HKCR", 0},
                                {"HKCU", 1},
                                {"HKLM", 2},
                                {"HKU", 3},
                                {"HKCC", 5},
                                {"HKEY_CLASSES_ROOT", 0},
                                {"HKEY_CURRENT_USER", 1},
                                {"HKEY_LOCAL_MACHINE", 2},
                                {"HKEY_USERS", 3},
                                {"HKEY_CURRENT_CONFIG", 5}};
constexpr NamedCode kValueKinds[] = {{"string", 0}, {"binary", 1}, {"dword", 2}};
constexpr NamedCode kShortcutKinds[] = {
    {"group", 0}, {"desktop", 1}, {"startMenu", 2}, {"quickLaunch", 3}, {"path", 4}};
constexpr NamedCode kRunStages[] = {{"before", 0}, {"after", 1}};
constexpr NamedCode kDeletionKinds[] = {{"file", 0}, {"folder", 1}, {"tree", 2}};
constexpr NamedCode kExistingModes[] = {{"keep", 0}, {"replace", 1}, {"newer", 2}};
constexpr NamedCode kShowWindow[] = {{"hidden", 0}, {"normal", 1}, {"minimized", 2}, {"maximized", 3}};

// An RGB value fills only the low 24 bits, so this top bit keeps a colour index apart from it.
constexpr uint32_t kSystemColourFlag = 0x80000000u;
// Index 25 is absent, so the codes must stay written out rather than counted from the rows.
constexpr NamedCode kSystemColours[] = {
    {"scrollBar", 0},
    {"desktop", 1},
    {"activeCaption", 2},
    {"inactiveCaption", 3},
    {"menu", 4},
    {"window", 5},
    {"windowFrame", 6},
    {"menuText", 7},
    {"windowText", 8},
    {"captionText", 9},
    {"activeBorder", 10},
    {"inactiveBorder", 11},
    {"appWorkspace", 12},
    {"highlight", 13},
    {"highlightText", 14},
    {"buttonFace", 15},
    {"buttonShadow", 16},
    {"grayText", 17},
    {"buttonText", 18},
    {"inactiveCaptionText", 19},
    {"buttonHighlight", 20},
    {"3dDarkShadow", 21},
    {"3dLight", 22},
    {"infoText", 23},
    {"infoBackground", 24},
    {"hotLight", 26},
    {"gradientActiveCaption", 27},
    {"gradientInactiveCaption", 28},
    {"menuHighlight", 29},
    {"menuBar", 30},
};

std::span<const NamedCode> Table(CodeList list) {
  switch (list) {
    case CodeList::RegistryRoot:
      return kRoots;
    case CodeList::ValueKind:
      return kValueKinds;
    case CodeList::ShortcutKind:
      return kShortcutKinds;
    case CodeList::RunStage:
      return kRunStages;
    case CodeList::DeletionKind:
      return kDeletionKinds;
    case CodeList::ExistingMode:
      return kExistingModes;
    case CodeList::ShowWindow:
      return kShowWindow;
  }
  // Reached when a list has no case above; lookups then find nothing and NamesOf returns an empty
  // string.
  return {};
}

// The match is exact and case-sensitive, so "hklm" is not found. Code 0 is a valid result: callers
// must test the optional, not the number.
std::optional<int32_t> Find(std::span<const NamedCode> table, std::string_view name) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const NamedCode& c) { return c.name == name; });
  if (it == table.end()) return std::nullopt;
  return it->code;
}

// Returns -1 for a character that is no hex digit, because 0 is itself a digit; 'c' gives 12.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::span<const NamedCode> NamedCodes(CodeList list) { return Table(list); }

std::optional<int32_t> CodeByName(CodeList list, std::string_view name) { return Find(Table(list), name); }

std::string NamesOf(CodeList list) {
  std::string names;
  // The long HKEY_ spellings are accepted by CodeByName but left out of the message. For RunStage
  // the result is "before", "after", with the comma put in front of every name but the first.
  for (const NamedCode& c : Table(list))
    if (!c.name.starts_with("HKEY_")) names += (names.empty() ? "\"" : ", \"") + std::string(c.name) + "\"";
  return names;
}

std::span<const NamedCode> SystemColourNames() { return kSystemColours; }

std::optional<int32_t> ColourValue(std::string_view text) {
  // Names are tried first; none begins with '#', so the two forms cannot clash. "window" becomes
  // 0x80000005, which is negative as an int32_t.
  if (const auto index = Find(kSystemColours, text))
    return static_cast<int32_t>(kSystemColourFlag | static_cast<uint32_t>(*index));
  // The length is tested before text[0], so an empty text is never indexed, and exactly six digits
  // remain to be parsed.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  for (char c : text.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    rgb = rgb << 4 | static_cast<uint32_t>(digit);
  }
  // "#RRGGBB" to the runtime's order: red in the low byte.
  const uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  // "#FF8000" has red 0xFF, green 0x80 and blue 0, which gives 0x000080FF.
  return static_cast<int32_t>(red | green << 8 | blue << 16);
}

}  // namespace setup::builder
