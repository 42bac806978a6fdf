#pragma once
// Folder codes by name: a project writes "{app}\readme.txt" where the package holds the path
// macro "@$&%04\readme.txt". One table gives every folder code of the path macros its name.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace setup::builder {

struct FolderName {
  std::string_view name;
  int code;
  std::string_view meaning;  // for the README table and messages
};

// Codes 1..35 by name; "{name:short}" is the short (8.3) form, code + 40; "{reg:N}" is
// registry value N (code 81 + N).
std::span<const FolderName> FolderNames();

struct FolderNameResult {
  std::string text;         // with every name replaced by its path macro
  std::string unknownName;  // set when a "{name}" is not known; text is then incomplete
};

// Replaces every "{name}" (letters and digits, an optional ":short" or a "reg:N"); "{{" is a
// literal "{", and braces around anything else (a GUID) stay as they are. Names ignore case.
FolderNameResult ReplaceFolderNames(std::string_view text);

// The path macro of a folder name ("app" gives "@$&%04"); the name must be in the table.
std::string FolderMacro(std::string_view name);

// The first path macro whose code the runtime does not know, as written ("@$&%19").
std::optional<std::string> UnknownMacro(std::string_view text);

// Starts with a folder macro (a folder code, its short form or a registry value) followed by
// nothing or a path separator, or is an absolute path ("C:\", "\\server").
bool IsBelowFolderOrAbsolute(std::string_view path);

}  // namespace setup::builder
