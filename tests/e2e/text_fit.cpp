/*
 * Measures text on a screen device context and reports where it is larger than the space its
 * control gives it. MisfitsIn gathers the window's descendants, drops the ones not shown, and
 * passes the rest to CheckControl, which picks the font by control id and the check by window
 * class and style. The checks append to one vector handed down by reference, so a control can
 * yield several entries and an empty result means no misfit was found. MisfitsOfLabelText and
 * MisfitsOfLineText run the same checks on text that has no window.
 */
#include "text_fit.h"

#include <algorithm>

#include "ui/control_ids.h"

namespace text_fit {
namespace {

namespace id = setup::ui::id;

// CreateFontW reads the sign of the height: 19 is the height of the whole character cell, -11 is
// the character height without internal leading.
struct FontSpec {
  const wchar_t* face;
  int height;
  bool bold;
};

// The fonts the wizard gives its controls (the layout test reads them back in-process).
FontSpec FontOf(int control) {
  switch (control) {
    case id::WelcomeTitle:
      return {L"Verdana", 19, true};
    case id::BannerTitle:
      return {L"Tahoma", -11, true};
    default:
      return {L"Tahoma", -11, false};
  }
}

// Serves the failure messages alone; an id without an entry is still measured and reported by its
// number.
struct NamedControl {
  int control;
  const char* name;
};

constexpr NamedControl kNames[] = {
    {id::BrandLabel, "BrandLabel"},
    {id::BackButton, "BackButton"},
    {id::NextButton, "NextButton"},
    {id::CancelButton, "CancelButton"},
    {id::BannerTitle, "BannerTitle"},
    {id::BannerSubtitle, "BannerSubtitle"},
    {id::UninstallLabel, "UninstallLabel"},
    {id::UninstallFolderLabel, "UninstallFolderLabel"},
    {id::AfterUninstallBox, "AfterUninstallBox"},
    {id::WelcomeTitle, "WelcomeTitle"},
    {id::WelcomeText, "WelcomeText"},
    {id::RunProgramBox, "RunProgramBox"},
    {id::OpenDocumentBox, "OpenDocumentBox"},
    {id::RestartNowButton, "RestartNowButton"},
    {id::RestartLaterButton, "RestartLaterButton"},
    {id::LicenseLabel, "LicenseLabel"},
    {id::InfoLabel, "InfoLabel"},
    {id::FolderLabel, "FolderLabel"},
    {id::FolderFrame, "FolderFrame"},
    {id::BrowseButton, "BrowseButton"},
    {id::GroupLabel, "GroupLabel"},
    {id::NoGroupBox, "NoGroupBox"},
    {id::ShortcutLabel, "ShortcutLabel"},
    {id::DesktopShortcutBox, "DesktopShortcutBox"},
    {id::StartMenuShortcutBox, "StartMenuShortcutBox"},
    {id::QuickLaunchShortcutBox, "QuickLaunchShortcutBox"},
    {id::ReadyLabel, "ReadyLabel"},
    {id::InstallLabel, "InstallLabel"},
    {id::StatusLabel, "StatusLabel"},
};

std::string NameOf(int control) {
  for (const NamedControl& named : kNames)
    if (named.control == control) return named.name;
  return "control " + std::to_string(control);
}

// A screen device context with a font selected, released with it.
class Measure {
 public:
  explicit Measure(const FontSpec& font)
      : dc_(GetDC(nullptr)),
        font_(CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          font.face)),
        old_(SelectObject(dc_, font_)) {}
  ~Measure() {
    // The old object goes back before the font is deleted, because a GDI font must not be deleted
    // while a device context has it selected.
    SelectObject(dc_, old_);
    DeleteObject(font_);
    ReleaseDC(nullptr, dc_);
  }
  // A copy would delete the same font and release the same context a second time.
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  // The text counts as one line, and the ampersand of a mnemonic is measured like any other
  // character.
  SIZE Line(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  // DT_CALCRECT draws nothing and only adjusts the rectangle: the bottom moves down to the last
  // line, and the right edge moves out past `width` only when a single word is wider than that.
  // CheckWrapped reads both results.
  RECT Wrapped(const std::wstring& text, int width, UINT extra) const {
    RECT rect{0, 0, width, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_WORDBREAK | extra);
    return rect;
  }
  int LineHeight() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

// Line breaks become spaces so that a misfit stays on one line of the failure message; "a\r\nb"
// shows with two spaces.
std::string Quoted(const std::string& name, const std::wstring& text) {
  std::wstring shown = text;
  std::replace(shown.begin(), shown.end(), L'\r', L' ');
  std::replace(shown.begin(), shown.end(), L'\n', L' ');
  return name + " \"" + Utf8(shown) + "\"";
}

// Height and width are judged separately, so one text can add two entries. With lines of 13 px,
// text that comes to 52 px in a height of 39 is reported as 4 lines with 13 px missing.
void CheckWrapped(std::vector<Misfit>& misfits, const std::string& name, const std::wstring& text, const FontSpec& font,
                  int width, int height, UINT extra) {
  const Measure measure(font);
  const RECT needed = measure.Wrapped(text, width, extra);
  // The inner max keeps the division valid if the metrics stay zero; the count is used in the
  // message, not in the decision.
  const int lines = std::max(1, static_cast<int>(needed.bottom / std::max(1, measure.LineHeight())));
  if (needed.bottom > height)
    misfits.push_back({Quoted(name, text), "needs " + std::to_string(lines) + " lines, " +
                                               std::to_string(needed.bottom) + " px high, has " +
                                               std::to_string(height) + ": " + std::to_string(needed.bottom - height) +
                                               " px missing"});
  if (needed.right > width)
    misfits.push_back({Quoted(name, text), "a word needs " + std::to_string(needed.right) + " px wide, has " +
                                               std::to_string(width) + ": " + std::to_string(needed.right - width) +
                                               " px missing"});
}

// `room` may be negative when a control is narrower than its margins, for example 6 - 2 * 4 = -2;
// text of any width is then a misfit. `what` completes the phrase after "px".
void CheckLine(std::vector<Misfit>& misfits, const std::string& name, const std::wstring& text, const FontSpec& font,
               int room, const char* what) {
  const SIZE needed = Measure(font).Line(text);
  if (needed.cx > room)
    misfits.push_back({Quoted(name, text), std::string("needs ") + std::to_string(needed.cx) + " px " + what +
                                               ", has " + std::to_string(room) + ": " +
                                               std::to_string(needed.cx - room) + " px missing"});
}

bool ShowsOnScreen(HWND control) {
  // A control on a hidden panel keeps its own WS_VISIBLE bit, so the bit has to be set on each
  // window up the parent chain.
  for (HWND at = control; at; at = GetParent(at))
    if (!(GetWindowLongW(at, GWL_STYLE) & WS_VISIBLE)) return false;
  return true;
}

// Push buttons draw a 2-pixel edge and a focus rectangle inside it; a caption that reaches
// the focus rectangle touches the edge.
constexpr int kPushButtonMargin = 4;
// The gap the system leaves between a check mark and the caption.
constexpr int kCheckGap = 4;
// A group box's caption starts after a short run of the frame line and has a little room.
constexpr int kGroupCaptionMargin = 8;

void CheckControl(std::vector<Misfit>& misfits, HWND control) {
  wchar_t className[32] = {};
  GetClassNameW(control, className, 32);
  const int length = GetWindowTextLengthW(control);
  if (length <= 0) return;
  // The extra element takes the terminating null that GetWindowTextW writes. Resizing to the
  // returned count drops it, and also trims the rest when the reported length was larger than the
  // text.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), length + 1)));
  RECT client{};
  GetClientRect(control, &client);
  const int controlId = GetDlgCtrlID(control);
  const std::string name = NameOf(controlId);
  // The font comes from the table and is not asked of the control, so a font changed in the wizard
  // has to be changed in FontOf as well.
  const FontSpec font = FontOf(controlId);
  const LONG style = GetWindowLongW(control, GWL_STYLE);

  if (_wcsicmp(className, L"Static") == 0) {
    // For wrapped labels SS_NOPREFIX is carried over as DT_NOPREFIX, so an ampersand is measured
    // the way the label draws it.
    const LONG type = style & SS_TYPEMASK;
    // A label that ends its text with an ellipsis was made to shorten it; it must still stay
    // inside its parent (below).
    if (style & SS_ENDELLIPSIS) {
    } else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
      CheckLine(misfits, name, text, font, client.right, "wide");
    else
      CheckWrapped(misfits, name, text, font, client.right, client.bottom, (style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
  } else if (_wcsicmp(className, L"Button") == 0) {
    // Button types are numbers and not separate flags, so they are masked and compared whole. A
    // push button 75 px wide leaves 75 - 2 * 4 = 67 px for its caption.
    const LONG type = style & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
      CheckLine(misfits, name, text, font, client.right - 2 * kPushButtonMargin, "wide inside the button's edge");
    else if (type == BS_GROUPBOX)
      CheckLine(misfits, name, text, font, client.right - 2 * kGroupCaptionMargin, "for the frame's caption");
    else
      CheckLine(misfits, name, text, font, client.right - GetSystemMetrics(SM_CXMENUCHECK) - kCheckGap,
                "beside the check mark");
  } else {
    // Other window classes leave here, so they skip the parent check below too.
    return;
  }

  // Whatever its own size, a control that reaches past its parent is cut there.
  HWND parent = GetParent(control);
  RECT place{}, room{};
  GetWindowRect(control, &place);
  // GetWindowRect answers in screen coordinates; both corners are mapped into the parent's client
  // area, whose left edge is 0, so the right edges can be compared.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
  GetClientRect(parent, &room);
  if (place.right > room.right)
    misfits.push_back({Quoted(name, text), "reaches " + std::to_string(place.right - room.right) +
                                               " px past the right edge of its parent"});
}

// The vector's address travels through the LPARAM; it stays valid because EnumChildWindows returns
// only after the last callback. Returning TRUE keeps the enumeration going.
BOOL CALLBACK Collect(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

}  // namespace

std::vector<Misfit> MisfitsIn(HWND window) {
  std::vector<HWND> controls;
  // The enumeration also reaches children of children, so controls on panels need no recursion
  // here.
  EnumChildWindows(window, &Collect, reinterpret_cast<LPARAM>(&controls));
  std::vector<Misfit> misfits;
  for (HWND control : controls)
    if (ShowsOnScreen(control)) CheckControl(misfits, control);
  return misfits;
}

std::vector<Misfit> MisfitsOfLabelText(const std::string& name, const std::wstring& text, int width, int height) {
  std::vector<Misfit> misfits;
  // Id 0 is meant to reach the default case of FontOf, so neither id listed there may be 0.
  CheckWrapped(misfits, name, text, FontOf(0), width, height, 0);
  return misfits;
}

std::vector<Misfit> MisfitsOfLineText(const std::string& name, const std::wstring& text, int width) {
  std::vector<Misfit> misfits;
  CheckLine(misfits, name, text, FontOf(0), width, "wide");
  return misfits;
}

std::wstring Wide(const std::string& bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  // The first call asks for the length, the second fills the buffer. The size is passed
  // explicitly, so no terminator is counted, and a failed call gives an empty string.
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& text) {
  // A length of 0 is an error to the conversion call, so empty text is answered before it.
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

}  // namespace text_fit
