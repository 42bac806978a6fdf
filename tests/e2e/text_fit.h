#pragma once
// Whether every text the wizard shows fits its control, measured from outside as the user's
// Windows draws it: multi-line labels by DrawText with word breaks, everything else on one
// line by GetTextExtentPoint32, each at the font the wizard gives that control.

#include <windows.h>

#include <string>
#include <vector>

namespace text_fit {

// One control whose text does not fit, for a failure message.
struct Misfit {
  std::string control;  // its name and text
  std::string how;      // "needs 3 lines, 39 px high, has 35 px: 4 px missing"
};

// Every visible control of the window (a wizard of another process) that shows text.
std::vector<Misfit> MisfitsIn(HWND window);

// `text` in a multi-line label of `width` x `height` at the wizard's window font.
std::vector<Misfit> MisfitsOfLabelText(const std::string& name, const std::wstring& text, int width, int height);
// `text` on one line of `width` at the wizard's window font.
std::vector<Misfit> MisfitsOfLineText(const std::string& name, const std::wstring& text, int width);

// Bytes of `codePage` as UTF-16.
std::wstring Wide(const std::string& bytes, unsigned codePage);
std::string Utf8(const std::wstring& text);

}  // namespace text_fit
