#pragma once
// Thin classes over the standard Windows controls.

#include <windows.h>

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace setup::ui {

class Label : public Control {
 public:
  // WordsOrEllipsis: wrapped at words, and a text too long for the box ends in "..." where it
  // is cut (the full text is kept, so a wider box shows more of it). EndEllipsis: one line,
  // ended the same way.
  enum class Wrap { Words, None, WordsOrEllipsis, EndEllipsis };
  // kAuto width and height: the label sizes itself to its text, each line break starting a
  // new line.
  Label(Container* parent, int id, const Bounds& bounds, Wrap wrap = Wrap::Words);

 protected:
  void FitToText() override;
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  bool FitsBox(const std::string& text) const;
  void ShowFitted();

  Wrap wrap_;
  std::string fullText_;
};

class PushButton : public Control {
 public:
  PushButton(Container* parent, int id, const Bounds& bounds, bool isDefault = false);
  // Runs the click handler, as a mouse click on the enabled button would.
  void Click();
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;
  HBRUSH OnCtlColor(HDC dc) override;

  std::function<void()> OnClick;
};

// Check boxes and radio buttons: kAuto sizes them to the caption plus the mark.
class CheckBox : public Control {
 public:
  CheckBox(Container* parent, int id, const Bounds& bounds);
  bool Checked() const;
  void SetChecked(bool checked);
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;

  std::function<void()> OnClick;

 protected:
  CheckBox(Container* parent, int id, const Bounds& bounds, DWORD style);
  void FitToText() override;
};

class RadioButton : public CheckBox {
 public:
  // The first button of a group starts selected.
  RadioButton(Container* parent, int id, const Bounds& bounds, bool firstOfGroup);
};

// A group box that is also the parent of the controls inside its frame.
class GroupBox : public Container {
 public:
  GroupBox(Container* parent, int id, const Bounds& bounds);

 protected:
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class Edit : public Control {
 public:
  static constexpr int kDefaultHeight = 22;
  enum class Access { Editable, ReadOnly };
  Edit(Container* parent, int id, const Bounds& bounds, Access access = Access::Editable);
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;
  HBRUSH OnCtlColor(HDC dc) override;

  std::function<void()> OnChange;

 protected:
  uint32_t DefaultColor() const override;
};

// A drop-down list: the user picks one of the items, typing is not possible. Its height is
// that of the closed box; the list drops below it.
class ComboBox : public Control {
 public:
  ComboBox(Container* parent, int id, const Bounds& bounds);
  // `text` in `codePage`, which may differ from the system's: the list keeps it as Unicode.
  void AddItem(const std::string& text, unsigned codePage = CP_ACP);
  int SelectedIndex() const;
  void SetSelectedIndex(int index);
  bool DroppedDown() const;
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;
  HBRUSH OnCtlColor(HDC dc) override;

  std::function<void()> OnChange;

 protected:
  uint32_t DefaultColor() const override;
};

// A report-mode list view without column header.
class ListView : public Control {
 public:
  ListView(Container* parent, int id, const Bounds& bounds);
  void AddColumn(int width);
  int AddItem(const std::string& text);
  int ItemCount() const;
  std::string ItemText(int index) const;
  int SelectedIndex() const;
  void SetItemTextColor(uint32_t color);
  bool IsTabStop() const override { return true; }
  LRESULT OnNotify(const NMHDR& header) override;

  std::function<void()> OnClick;
  std::function<void()> OnKeyUp;

 protected:
  uint32_t DefaultColor() const override;
  void ApplyColor() override;
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// A read-only multi-line rich edit that shows RTF documents.
class RichEdit : public Control {
 public:
  struct Options {
    bool TabStop;
    bool ArrowCursor;  // the normal arrow instead of the text pointer
  };
  RichEdit(Container* parent, int id, const Bounds& bounds, Options options);
  // False when the file cannot be read; the viewer then stays empty.
  bool LoadRtfFile(const std::string& path);
  void SetBackground(uint32_t color);
  bool IsTabStop() const override { return options_.TabStop; }

 protected:
  uint32_t DefaultColor() const override;
  void ApplyColor() override;
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  Options options_;
};

// A smooth (continuous) progress bar, painted through an off-screen buffer.
class ProgressBar : public Control {
 public:
  ProgressBar(Container* parent, int id, const Bounds& bounds);
  void SetRange(int minimum, int maximum);
  int Maximum() const;
  void SetPosition(int position);
  int Position() const;
  // Moves the position by `steps`; it stops at the range's ends.
  void Move(int steps);

 protected:
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace setup::ui
