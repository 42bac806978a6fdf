#pragma once
// The runtime's numeric codes by the names a packager writes: registry roots and value kinds,
// shortcut kinds, run stages, deletion kinds, existing-file modes, show-window codes, and
// colours as "#RRGGBB" or a system colour's name.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace setup::builder {

struct NamedCode {
  std::string_view name;
  int32_t code;
};

enum class CodeList { RegistryRoot, ValueKind, ShortcutKind, RunStage, DeletionKind, ExistingMode, ShowWindow };

std::span<const NamedCode> NamedCodes(CodeList list);
std::optional<int32_t> CodeByName(CodeList list, std::string_view name);
// "\"HKCR\", \"HKCU\", ..." for messages.
std::string NamesOf(CodeList list);

// The system colours by name; the package holds 0x80000000 plus the colour's index.
std::span<const NamedCode> SystemColourNames();
// "#RRGGBB" or a system colour name, as the colour value the runtime reads (red in the low
// byte); nullopt for anything else.
std::optional<int32_t> ColourValue(std::string_view text);

}  // namespace setup::builder
