#pragma once
// The toolkit's own windows: top-level forms, colour panels and owner-painted picture areas.
// All of them paint through an off-screen buffer, so showing, hiding and moving do not flicker.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/win_gdi.h"
#include "ui/toolkit/control.h"

namespace setup::ui {

class Bitmap;
class PushButton;

class Form : public Container {
 public:
  struct Frame {
    DWORD Style;
    DWORD ExStyle;
  };
  // A fixed-size frame with title bar, system menu and minimise button.
  static constexpr Frame kDialogFrame{WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_CONTROLPARENT};
  // A modal dialog's frame: title bar with the close box only, no icon, not resizable.
  static constexpr Frame kModalDialogFrame{WS_CAPTION | WS_SYSMENU,
                                           WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE};
  // No caption bar and no border.
  static constexpr Frame kBorderless{WS_POPUP, 0};

  // Created hidden; `clientWidth` x `clientHeight` is the client area.
  Form(HWND owner, const std::string& caption, const Bounds& client, Frame frame, FontPtr font);
  // The window goes with its object (and takes its child windows along).
  ~Form() override;

  void CenterOnScreen();
  // The window rectangle with its frame, in screen pixels.
  RECT OuterRect() const;
  void ShowMaximized() { ShowWindow(Handle(), SW_SHOWMAXIMIZED); }
  void PostCloseRequest() { PostMessageA(Handle(), WM_CLOSE, 0, 0); }

  // Shows the form and runs a local message loop until EndModal; the owner window takes no
  // input meanwhile.
  void ShowModal();
  void EndModal() { modalEnded_ = true; }

  // 0 is invisible, 255 opaque (the window is then an ordinary one again).
  void SetOpacity(uint8_t alpha);
  // The client area shows `bitmap` repeated from the top-left corner, and transparent
  // children show it through; null returns to the form's colour. The bitmap must outlive
  // its use here.
  void SetBackgroundBitmap(const Bitmap* bitmap);
  HBRUSH BackgroundBrush() const override;

  // Enter presses the default button and Esc the cancel button, each only while enabled.
  void SetDefaultButton(PushButton* button) { defaultButton_ = button; }
  void SetCancelButton(PushButton* button) { cancelButton_ = button; }
  // Tab, Shift+Tab, Enter and Esc for any window inside this form; true when handled.
  bool HandleKey(const MSG& message);

  // Every control created inside the form, in creation order: the Tab order.
  void Register(Control* control) { controls_.push_back(control); }

  // The close box, Alt+F4 and posted close requests; the window is never closed by them.
  std::function<void()> OnCloseRequest;
  std::function<void()> OnMinimize;
  std::function<void()> OnRestore;
  std::function<void(bool active)> OnActivateApp;
  std::function<void()> OnShow;
  // Once the window has become visible (OnShow comes just before).
  std::function<void()> OnShown;
  std::function<void()> OnMouseDown;
  std::function<void()> OnMouseUp;

 protected:
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void MoveFocus(bool backwards);

  std::vector<Control*> controls_;
  UniqueBrush backgroundPattern_;
  bool modalEnded_ = false;
  PushButton* defaultButton_ = nullptr;
  PushButton* cancelButton_ = nullptr;
  bool minimized_ = false;
};

class Panel : public Container {
 public:
  enum class Edge { None, Sunken };
  Panel(Container* parent, int id, const Bounds& bounds, Edge edge = Edge::None);

 protected:
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// An area whose content the program paints; the buffer is filled with the area's colour first.
class PaintBox : public Control {
 public:
  PaintBox(Container* parent, int id, const Bounds& bounds);
  std::function<void(HDC dc, int width, int height)> OnPaint;

 protected:
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// Answers a window's erase and paint messages by painting its invalid area through an
// off-screen bitmap of its client size (erasing is left to the paint, so nothing flickers).
// A paint into a device context that the message brings is left to the class procedure.
bool AnswerPaintBuffered(HWND hwnd, UINT message, WPARAM wParam, LRESULT& result,
                         const std::function<void(HDC dc, const RECT& client)>& paint);

}  // namespace setup::ui
