#include "ui/toolkit/form.h"

#include "base/win_gdi.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/bitmap.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/controls.h"

namespace setup::ui {

namespace {

void PaintBuffered(HWND hwnd, const std::function<void(HDC dc, const RECT& client)>& paint) {
  const PaintDC window(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  // Comes after the PaintDC, so that even an empty window has its paint request answered;
  // otherwise WM_PAINT would keep coming.
  if (client.right <= 0 || client.bottom <= 0) return;
  const UniqueMemoryDC memory(CreateCompatibleDC(window.Get()));
  // Made compatible with the window's context, because a new memory context is monochrome and
  // would give a monochrome buffer.
  const UniqueBitmap buffer(CreateCompatibleBitmap(window.Get(), client.right, client.bottom));
  // Declared last and so destroyed first: a bitmap cannot be deleted while it is selected.
  const SelectedObject selection(memory.Get(), buffer.Get());
  paint(memory.Get(), client);
  const RECT& invalid = window.Invalid();
  // `paint` draws the whole client area, but only the invalid part is copied, from and to the same
  // position.
  BitBlt(window.Get(), invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top,
         memory.Get(), invalid.left, invalid.top, SRCCOPY);
}

}  // namespace

bool AnswerPaintBuffered(HWND hwnd, UINT message, WPARAM wParam, LRESULT& result,
                         const std::function<void(HDC dc, const RECT& client)>& paint) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_PAINT:
      if (wParam) return false;
      PaintBuffered(hwnd, paint);
      result = 0;
      return true;
    default:
      return false;
  }
}

Form::Form(HWND owner, const std::string& caption, const Bounds& client, Frame frame, FontPtr font)
    : Container(nullptr, 0) {
  RECT outer{0, 0, client.Width, client.Height};
  // Grows the client size to the window size. With borders of 3 and a caption of 20, a client area
  // of 400 by 300 becomes -3, -23, 403, 303, which is a window of 406 by 326. Left and Top stay
  // those of the outer window.
  AdjustWindowRectEx(&outer, frame.Style, FALSE, frame.ExStyle);
  CreateWindowOf(OwnWindowClass(), frame.Style | WS_CLIPCHILDREN, frame.ExStyle,
                 {client.Left, client.Top, outer.right - outer.left, outer.bottom - outer.top}, caption, owner);
  SetFont(std::move(font));
}

// Takes the child windows with it, while the form's members still exist for messages sent
// meanwhile. The children's C++ objects are freed afterwards by Container.
Form::~Form() { DestroyWindow(Handle()); }

void Form::ShowModal() {
  const HWND owner = GetWindow(Handle(), GW_OWNER);
  // An owner that was already disabled, perhaps by another modal form, must stay disabled
  // afterwards.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  // Cleared before showing, since OnShow runs during SetVisible and may already end the form.
  modalEnded_ = false;
  SetVisible(true);
  SetForegroundWindow(Handle());
  MoveFocus(false);
  Application::RunUntil([this] { return modalEnded_; });
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
}

void Form::SetOpacity(uint8_t alpha) {
  const LONG exStyle = GetWindowLongA(Handle(), GWL_EXSTYLE);
  if (alpha == 255) {
    if (exStyle & WS_EX_LAYERED) SetWindowLongA(Handle(), GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    return;
  }
  // The layered style must be set first; SetLayeredWindowAttributes fails without it.
  if (!(exStyle & WS_EX_LAYERED)) SetWindowLongA(Handle(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  SetLayeredWindowAttributes(Handle(), 0, alpha, LWA_ALPHA);
}

void Form::SetBackgroundBitmap(const Bitmap* bitmap) {
  // The brush keeps its own copy of the pattern, so the bitmap need not outlive this call. A null
  // or empty bitmap brings the plain colour back.
  backgroundPattern_.Reset(bitmap && bitmap->Handle() ? CreatePatternBrush(bitmap->Handle()) : nullptr);
  Invalidate();
}

HBRUSH Form::BackgroundBrush() const {
  return backgroundPattern_ ? backgroundPattern_.Get() : Control::BackgroundBrush();
}

void Form::CenterOnScreen() {
  const RECT outer = OuterRect();
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  // On a 1024 by 768 screen, a 400 by 300 window goes to 312, 234. The zero size is ignored
  // because of SWP_NOSIZE.
  SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Form::OuterRect() const {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  return rect;
}

// True means the key is used up; false leaves it to the focused control.
bool Form::HandleKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  // An open drop-down list takes Enter and Esc itself: they close the list.
  if (const auto* list = dynamic_cast<const ComboBox*>(Control::FromHandle(message.hwnd)); list && list->DroppedDown())
    return false;
  // The high bit of GetKeyState tells that the key is down.
  const bool ctrlOrAlt = (GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU)) & 0x8000;
  switch (message.wParam) {
    case VK_TAB:
      if (ctrlOrAlt) return false;
      MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
      return true;
    case VK_RETURN:
      // Without an enabled default button, Enter goes on to the focused control.
      if (!defaultButton_ || !defaultButton_->Enabled()) return false;
      defaultButton_->Click();
      return true;
    case VK_ESCAPE:
      if (!cancelButton_ || !cancelButton_->Enabled()) return false;
      cancelButton_->Click();
      return true;
    default:
      return false;
  }
}

void Form::MoveFocus(bool backwards) {
  const int count = static_cast<int>(controls_.size());
  if (count == 0) return;
  int current = -1;
  // The focus may be in a window nested inside a listed control, so the search climbs the parents
  // until one is listed or the form is reached.
  for (HWND focus = GetFocus(); focus && current < 0 && focus != Handle(); focus = GetParent(focus)) {
    for (int i = 0; i < count; ++i)
      if (controls_[i]->Handle() == focus) current = i;
  }
  for (int step = 1; step <= count; ++step) {
    // With no current control, these starts make the first step land on index 0 forwards or on the
    // last one backwards.
    const int start = current < 0 ? (backwards ? 0 : -1) : current;
    // Wraps at both ends; the added count corrects C++'s negative remainder. With 4 controls, 3
    // forwards gives 4 % 4 = 0, and 0 backwards gives (-1 + 4) % 4 = 3.
    const int index = ((start + (backwards ? -step : step)) % count + count) % count;
    Control* candidate = controls_[index];
    // IsWindowVisible also rejects controls whose parent is hidden. If none qualifies, the focus
    // stays where it is.
    if (candidate->IsTabStop() && IsWindowVisible(candidate->Handle()) && IsWindowEnabled(candidate->Handle())) {
      candidate->Focus();
      return;
    }
  }
}

bool Form::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (Container::OwnMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_CLOSE:
      // The default handling would destroy the window; answering here leaves the decision to the
      // handler.
      if (OnCloseRequest) OnCloseRequest();
      result = 0;
      return true;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        minimized_ = true;
        if (OnMinimize) OnMinimize();
      } else if (wParam == SIZE_RESTORED && minimized_) {
        minimized_ = false;
        if (OnRestore) OnRestore();
      }
      return false;
    case WM_ACTIVATEAPP:
      if (OnActivateApp) OnActivateApp(wParam != 0);
      return false;
    // Sent before the window appears, whereas WM_WINDOWPOSCHANGED below follows the change: OnShow
    // runs before OnShown.
    case WM_SHOWWINDOW:
      if (wParam && OnShow) OnShow();
      return false;
    case WM_WINDOWPOSCHANGED:
      if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) && OnShown) OnShown();
      return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (OnMouseDown) OnMouseDown();
      return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (OnMouseUp) OnMouseUp();
      return false;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(Handle(), &client);
      const HDC dc = reinterpret_cast<HDC>(wParam);
      // Anchors a pattern brush at the client area's corner.
      SetBrushOrgEx(dc, 0, 0, nullptr);
      FillRect(dc, &client, BackgroundBrush());
      result = 1;
      return true;
    }
    default:
      return false;
  }
}

Panel::Panel(Container* parent, int id, const Bounds& bounds, Edge edge) : Container(parent, id) {
  CreateWindowOf(OwnWindowClass(), WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                 WS_EX_CONTROLPARENT | (edge == Edge::Sunken ? WS_EX_STATICEDGE : 0), bounds);
}

bool Panel::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (Container::OwnMessage(message, wParam, lParam, result)) return true;
  return AnswerPaintBuffered(Handle(), message, wParam, result,
                             [this](HDC dc, const RECT& client) { FillRect(dc, &client, SolidBrushFor(Color())); });
}

PaintBox::PaintBox(Container* parent, int id, const Bounds& bounds) : Control(parent, id) {
  CreateWindowOf(OwnWindowClass(), WS_VISIBLE | WS_CLIPSIBLINGS, 0, bounds);
}

bool PaintBox::OwnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  return AnswerPaintBuffered(Handle(), message, wParam, result, [this](HDC dc, const RECT& client) {
    FillRect(dc, &client, SolidBrushFor(Color()));
    if (OnPaint) OnPaint(dc, client.right, client.bottom);
  });
}

}  // namespace setup::ui
