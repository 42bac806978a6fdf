#pragma once
// Message boxes, always with an owner window so they stay in front of it.

#include <windows.h>

#include <string>

namespace setup::ui {

// MB_... flags as the platform defines them; returns the button pressed (IDOK, IDYES, ...).
inline int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
  return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

}  // namespace setup::ui
