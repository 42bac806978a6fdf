#include "ui/toolkit/control.h"

#include <unordered_map>

#include "base/win_gdi.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/system_callback.h"

namespace setup::ui {

namespace {

constexpr char kOwnClassName[] = "SetupToolkitWindow";

// The control object of each window the toolkit made. Kept in the process, not as a window
// property: every message to a toolkit window looks its object up, and a property costs a
// round trip to the window server each time. Only the UI thread touches it.
std::unordered_map<HWND, Control*>& ControlsByWindow() {
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}

// The window is gone, or goes with `control`; a window that reuses the handle is another's.
void Forget(HWND hwnd, const Control* control) {
  auto& controls = ControlsByWindow();
  const auto found = controls.find(hwnd);
  if (found != controls.end() && found->second == control) controls.erase(found);
}

}  // namespace

// The static initialiser registers the class on the first call; later calls just return the name.
const char* OwnWindowClass() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Control::OwnClassProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = kOwnClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
  return kOwnClassName;
}

Control* Control::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  const auto& controls = ControlsByWindow();
  const auto found = controls.find(hwnd);
  return found == controls.end() ? nullptr : found->second;
}

Control::Control(Container* parent, int id) : parent_(parent), id_(id) {
  if (parent_) font_ = parent_->GetFont();
}

// The window is not destroyed here and may outlive the object. Its former procedure is put back
// because SubclassProc needs a map entry, which has just been removed.
Control::~Control() {
  Forget(hwnd_, this);
  if (!hwnd_ || !IsWindow(hwnd_)) return;
  if (original_) SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
}

Form* Control::RootForm() const {
  const Control* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<Form*>(const_cast<Control*>(control));
}

void Control::CreateWindowOf(const char* windowClass, DWORD style, DWORD exStyle, const Bounds& bounds,
                             std::string_view text, HWND owner) {
  autoWidth_ = autoWidth_ || bounds.Width == kAuto;
  autoHeight_ = autoHeight_ || bounds.Height == kAuto;
  const std::string caption(text);
  HWND parentWindow = parent_ ? parent_->Handle() : owner;
  if (parent_ && parent_->addingHidden_) style &= ~WS_VISIBLE;
  hwnd_ = CreateWindowExA(
      exStyle, windowClass, caption.c_str(), style | (parent_ ? WS_CHILD : 0), bounds.Left, bounds.Top,
      bounds.Width == kAuto ? 0 : bounds.Width, bounds.Height == kAuto ? 0 : bounds.Height, parentWindow,
      parent_ ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr, GetModuleHandleA(nullptr), this);
  if (hwnd_) ControlsByWindow()[hwnd_] = this;
  if (font_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_->Handle()), FALSE);
  if (Form* form = RootForm(); form && parent_) form->Register(this);
  if (autoWidth_ || autoHeight_) FitToText();
}

// Call it after CreateWindowOf: it needs the handle, and SubclassProc needs the map entry.
void Control::Subclass() {
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::SubclassProc)));
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallFromSystem(
      [&]() -> LRESULT {
        Control* control = FromHandle(hwnd);
        LRESULT result = 0;
        if (control->OwnMessage(message, wParam, lParam, result)) return result;
        result = CallWindowProcA(control->original_, hwnd, message, wParam, lParam);
        if (message == WM_NCDESTROY) Forget(hwnd, control);
        return result;
      },
      LRESULT{0});
}

LRESULT CALLBACK Control::OwnClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // Windows without a control object (the application window) pass no creation data.
    if (auto* control = static_cast<Control*>(create->lpCreateParams)) {
      control->hwnd_ = hwnd;
      ControlsByWindow()[hwnd] = control;
    }
  }
  if (Control* control = FromHandle(hwnd)) {
    LRESULT result = 0;
    if (CallFromSystem([&] { return control->OwnMessage(message, wParam, lParam, result); }, true)) return result;
  }
  if (message == WM_NCDESTROY) Forget(hwnd, FromHandle(hwnd));
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// False means not handled: the caller then ignores `result` and continues with the default
// procedure.
bool Control::OwnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

// A subclassed control goes on to the procedure it replaced, a window of the toolkit's own class
// to the system default.
LRESULT Control::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  return original_ ? CallWindowProcA(original_, hwnd_, message, wParam, lParam)
                   : DefWindowProcA(hwnd_, message, wParam, lParam);
}

void Control::SetText(std::string_view text) {
  // Taken before the text changes, since fitting may shrink the control: going from 120 to 40
  // pixels wide, all 120 must be repainted.
  const RECT before = Rect();
  SetWindowTextA(hwnd_, std::string(text).c_str());
  if (autoWidth_ || autoHeight_) FitToText();
  RepaintInParent(before);
}

void Control::RepaintInParent(const RECT& area) {
  // A control that paints no background of its own, or that shrank, would leave its old
  // letters in the parent's picture: the parent paints the whole old area again, and every
  // control in it. A parent off the screen is painted whole when it appears.
  if (parent_ && parent_->OnScreen())
    RedrawWindow(parent_->Handle(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

std::string Control::Text() const {
  // One extra character makes room for the terminating null. The reported length can exceed the
  // real one, so the string is then cut to the count actually copied.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd_)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(hwnd_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Control::SetVisible(bool visible) {
  // Children are shown without activation; a top-level window is activated as it appears.
  if (visible != Visible()) ShowWindow(hwnd_, !visible ? SW_HIDE : parent_ ? SW_SHOWNA : SW_SHOW);
}

// Reads the control's own style bit. IsWindowVisible would also need visible parents, so a control
// in a hidden parent counts as visible here but not in OnScreen.
bool Control::Visible() const { return (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }

bool Control::OnScreen() const {
  for (const Control* control = this; control; control = control->parent_)
    if (!control->Visible()) return false;
  return true;
}

void Control::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

bool Control::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

RECT Control::Rect() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  // GetWindowRect answers in screen coordinates; a child's two corners are converted to the
  // parent's client area, the system MoveWindow expects. A top-level window keeps screen
  // coordinates.
  if (parent_) MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void Control::SetBounds(const Bounds& bounds) {
  const RECT before = Rect();
  MoveWindow(hwnd_, bounds.Left, bounds.Top, bounds.Width, bounds.Height, OnScreen());
  RepaintInParent(before);
}

void Control::SetFont(FontPtr font) {
  font_ = std::move(font);
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_ ? font_->Handle() : nullptr), OnScreen());
  if (autoWidth_ || autoHeight_) FitToText();
}

void Control::SetColor(uint32_t color) {
  // A separate flag is needed because 0 is a valid colour, black.
  hasColor_ = true;
  color_ = color;
  ApplyColor();
  Invalidate();
}

uint32_t Control::Color() const { return hasColor_ ? color_ : DefaultColor(); }

HBRUSH Control::BackgroundBrush() const { return SolidBrushFor(Color()); }

// An unset colour is asked of the parent, so a change there reaches its children at their next
// painting.
uint32_t Control::DefaultColor() const { return parent_ ? parent_->Color() : SystemColor(COLOR_BTNFACE); }

void Control::SetTextColor(uint32_t color) {
  hasTextColor_ = true;
  textColor_ = color;
  Invalidate();
}

COLORREF Control::TextColorOr(int systemColor) const {
  return hasTextColor_ ? ResolveColor(textColor_) : GetSysColor(systemColor);
}

// A control off the screen is painted whole when it appears.
void Control::Invalidate() {
  if (OnScreen()) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH Control::OnCtlColor(HDC dc) {
  // A disabled control keeps the text colour already in the context.
  if (Enabled()) ::SetTextColor(dc, TextColorOr(COLOR_WINDOWTEXT));
  if (transparent_ && parent_) {
    SetBkMode(dc, TRANSPARENT);
    // A picture behind the control lines up with the parent's own painting of it.
    SetBrushOrgEx(dc, -Left(), -Top(), nullptr);
    // With Left 16 and Top 79 the origin is (-16, -79), so the control's corner shows the parent's
    // brush at (16, 79).
    return parent_->BackgroundBrush();
  }
  SetBkColor(dc, ResolveColor(Color()));
  return SolidBrushFor(Color());
}

namespace {

// Text is measured on one memory context for the whole run: a window's own context costs the
// window server several requests every time it is taken.
HDC MeasuringDC() {
  static const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
  return dc.Get();
}

}  // namespace

SIZE Control::MeasureText(std::string_view text, bool multiLine) const {
  SIZE size{0, 0};
  const HDC dc = MeasuringDC();
  // The context is shared by all measurements, so the font is selected just for this call.
  const SelectedObject font(dc, font_ ? font_->Handle() : GetStockObject(DEFAULT_GUI_FONT));
  RECT rect{0, 0, 0, 0};
  // Empty text is measured as one space, which gives width 0 but the height of a full line.
  const std::string measured = text.empty() ? std::string(" ") : std::string(text);
  // DT_NOPREFIX counts an ampersand as an ordinary character. Without DT_WORDBREAK, multi-line
  // text breaks only at its own line breaks.
  DrawTextA(dc, measured.c_str(), static_cast<int>(measured.size()), &rect,
            DT_CALCRECT | DT_NOPREFIX | (multiLine ? 0 : DT_SINGLELINE));
  size.cx = text.empty() ? 0 : rect.right;
  size.cy = rect.bottom;
  return size;
}

bool Container::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // A menu command has a null window here and finds no child. Controls of another parent are
      // refused as well, and false leaves the message to the default handling.
      if (Control* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child->Parent() == this) {
        child->OnCommand(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (Control* child = FromHandle(header->hwndFrom); child && child->Parent() == this) {
        result = child->OnNotify(*header);
        return true;
      }
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (Control* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child->Parent() == this) {
        // The brush goes back to the system as the message result, for painting the child's
        // background. The system does not delete it, so a cached brush can be returned each time.
        result = reinterpret_cast<LRESULT>(child->OnCtlColor(reinterpret_cast<HDC>(wParam)));
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace setup::ui
