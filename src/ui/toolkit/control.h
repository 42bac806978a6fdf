#pragma once
// The base of the widget layer: every control is a real window whose C++ object is found
// from its handle, so the parent can hand notifications and colour requests to the child
// that caused them.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/font.h"

namespace setup::ui {

inline constexpr int kAuto = -1;

// Left and top relative to the parent's client area; width or height kAuto: sized to the text.
struct Bounds {
  int Left, Top, Width, Height;
};

class Container;
class Form;

class Control {
 public:
  // Detaches the object from its window; the window itself belongs to its parent.
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  static Control* FromHandle(HWND hwnd);

  HWND Handle() const { return hwnd_; }
  int Id() const { return id_; }
  Container* Parent() const { return parent_; }
  Form* RootForm() const;

  void SetText(std::string_view text);
  std::string Text() const;
  // The size of `text` at the control's font; `multiLine`: line breaks in the text start new
  // lines, as a label shows them.
  SIZE MeasureText(std::string_view text, bool multiLine = false) const;

  // The control's own visibility; it appears on screen only while its parents are visible too.
  void SetVisible(bool visible);
  bool Visible() const;
  // Visible, and so are all its parents.
  bool OnScreen() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;

  void SetBounds(const Bounds& bounds);
  void SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
  void SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
  void SetWidth(int width) { SetBounds({Left(), Top(), width, Height()}); }
  void SetHeight(int height) { SetBounds({Left(), Top(), Width(), height}); }
  int Left() const { return Rect().left; }
  int Top() const { return Rect().top; }
  int Width() const { return Rect().right - Rect().left; }
  int Height() const { return Rect().bottom - Rect().top; }

  void SetFont(FontPtr font);
  const FontPtr& GetFont() const { return font_; }

  // Colour values (color.h). A control without a colour of its own takes its kind's default.
  void SetColor(uint32_t color);
  uint32_t Color() const;
  void SetTextColor(uint32_t color);

  // Transparent controls paint no background of their own: the parent's shows through.
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // What the control's client area is filled with; transparent children are filled with
  // their parent's, aligned to it.
  virtual HBRUSH BackgroundBrush() const;

  virtual bool IsTabStop() const { return false; }
  void Focus() { SetFocus(hwnd_); }
  void Invalidate();

  // Called by the parent for notifications this control sent.
  virtual void OnCommand(int /*code*/) {}
  virtual LRESULT OnNotify(const NMHDR& /*header*/) { return 0; }
  virtual HBRUSH OnCtlColor(HDC dc);

 protected:
  Control(Container* parent, int id);

  void CreateWindowOf(const char* windowClass, DWORD style, DWORD exStyle, const Bounds& bounds,
                      std::string_view text = {}, HWND owner = nullptr);
  // Routes the window's messages through OwnMessage before its class procedure.
  void Subclass();
  // Returns true when the message was answered; `result` is then the answer.
  virtual bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);
  virtual uint32_t DefaultColor() const;
  virtual void FitToText() {}
  // Controls that keep their colour inside the control itself hand it over here.
  virtual void ApplyColor() {}
  void SetAutoSize(bool autoWidth, bool autoHeight) { autoWidth_ = autoWidth, autoHeight_ = autoHeight; }
  bool AutoWidth() const { return autoWidth_; }
  bool AutoHeight() const { return autoHeight_; }
  COLORREF TextColorOr(int systemColor) const;

 public:
  static LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  RECT Rect() const;
  void RepaintInParent(const RECT& area);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  Container* parent_;
  int id_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
  FontPtr font_;
  bool hasColor_ = false, hasTextColor_ = false, transparent_ = false;
  uint32_t color_ = 0, textColor_ = 0;
  bool autoWidth_ = false, autoHeight_ = false;
};

// A control that holds others; it owns their C++ objects, the window system owns the windows.
class Container : public Control {
 public:
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto child = std::unique_ptr<T>(new T(this, std::forward<Args>(args)...));
    T& ref = *child;
    children_.push_back(std::move(child));
    return ref;
  }
  // The control is created invisible, rather than created visible and hidden again: each
  // change of a window costs the window server a round trip or more.
  template <typename T, typename... Args>
  T& AddHidden(Args&&... args) {
    addingHidden_ = true;
    T& ref = Add<T>(std::forward<Args>(args)...);
    addingHidden_ = false;
    return ref;
  }

 protected:
  using Control::Control;
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  friend class Control;
  std::vector<std::unique_ptr<Control>> children_;
  bool addingHidden_ = false;
};

// The window class of the toolkit's own windows (forms, panels, picture areas).
const char* OwnWindowClass();

}  // namespace setup::ui
