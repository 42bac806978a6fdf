#pragma once
// The message of a damaged or unreadable package, the same from the launcher and the runtime.

namespace setup {

inline constexpr char kCorruptedSetupText[] = "The setup files are corrupted. Please obtain a new copy of the program.";
inline constexpr char kErrorCaption[] = "Error";

}  // namespace setup
