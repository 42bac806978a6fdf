#include "ui/toolkit/controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <vector>

#include "base/stream.h"
#include "base/system_library_win.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

namespace {

DWORD LabelStyle(Label::Wrap wrap) {
  switch (wrap) {
    case Label::Wrap::Words:
    case Label::Wrap::WordsOrEllipsis:
      return SS_LEFT;
    case Label::Wrap::None:
      return SS_LEFTNOWORDWRAP;
    case Label::Wrap::EndEllipsis:
      return SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS;
  }
  return SS_LEFT;
}

}  // namespace

Label::Label(Container* parent, int id, const Bounds& bounds, Wrap wrap) : Control(parent, id), wrap_(wrap) {
  CreateWindowOf("STATIC", WS_VISIBLE | SS_NOPREFIX | LabelStyle(wrap), 0, bounds);
  if (wrap == Wrap::WordsOrEllipsis) Subclass();
}

// Only an automatic dimension takes the measured size. A label 200 wide with automatic height
// keeps the 200 and changes its height alone.
void Label::FitToText() {
  const SIZE size = MeasureText(Text(), true);
  SetBounds({Left(), Top(), AutoWidth() ? size.cx : Width(), AutoHeight() ? size.cy : Height()});
}

bool Label::FitsBox(const std::string& text) const {
  RECT box{};
  GetClientRect(Handle(), &box);
  RECT needed{0, 0, box.right, 0};
  const HDC dc = GetDC(Handle());
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  return needed.bottom <= box.bottom && needed.right <= box.right;
}

// Cut a character at a time, by the code page's own idea of a character, so a double-byte
// character is never split.
void Label::ShowFitted() {
  std::string shown = fullText_;
  while (!shown.empty() && !FitsBox(shown == fullText_ ? shown : shown + "...")) {
    const char* start = fullText_.c_str();
    const char* previous = CharPrevA(start, start + shown.size());
    shown.resize(static_cast<size_t>(previous - start));
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  }
  if (shown != fullText_) shown += "...";
  CallOriginal(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
}

bool Label::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETTEXT:
      fullText_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
      ShowFitted();
      result = TRUE;
      return true;
    case WM_SIZE:
      if (!fullText_.empty()) ShowFitted();
      return false;
    default:
      return Control::OwnMessage(message, wParam, lParam, result);
  }
}

// `isDefault` sets only the button's look; the button that Enter clicks is the form's
// defaultButton_, used by Form::HandleKey.
PushButton::PushButton(Container* parent, int id, const Bounds& bounds, bool isDefault) : Control(parent, id) {
  CreateWindowOf("BUTTON", WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, bounds);
}

void PushButton::Click() {
  // Calls the handler directly, without a window message. The test of OnClick is needed because
  // calling an empty std::function throws.
  if (Enabled() && OnClick) OnClick();
}

// A click message can still reach a disabled button (BM_CLICK is sent to it directly); a
// disabled button never acts.
void PushButton::OnCommand(int code) {
  if (code == BN_CLICKED && Enabled() && OnClick) OnClick();
}

// The parent's colour, so that what shows around the button's edge matches the surface it sits on.
HBRUSH PushButton::OnCtlColor(HDC) { return SolidBrushFor(Parent()->Color()); }

CheckBox::CheckBox(Container* parent, int id, const Bounds& bounds) : CheckBox(parent, id, bounds, BS_AUTOCHECKBOX) {}

// Shared with RadioButton. The BS_AUTO styles make the window change its mark before it sends
// BN_CLICKED, so an OnClick handler already reads the new state from Checked().
CheckBox::CheckBox(Container* parent, int id, const Bounds& bounds, DWORD style) : Control(parent, id) {
  CreateWindowOf("BUTTON", WS_VISIBLE | WS_TABSTOP | style, 0, bounds);
}

bool CheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  // BM_SETCHECK sends no BN_CLICKED, so OnClick does not run. On a radio button it also leaves the
  // marks of the others in the group alone.
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::OnCommand(int code) {
  if (code == BN_CLICKED && Enabled() && OnClick) OnClick();
}

void CheckBox::FitToText() {
  // The mark, the gap after it and a little room so the focus rectangle is not cut.
  const SIZE text = MeasureText(Text());
  // The menu check mark's width is taken as the mark's size in both directions.
  const int mark = GetSystemMetrics(SM_CXMENUCHECK);
  // With text of 60 by 13 and a mark of 15, the width is 60 + 15 + 8 = 83 and the height max(13,
  // 15) + 4 = 19.
  SetBounds({Left(), Top(), AutoWidth() ? text.cx + mark + 8 : Width(),
             AutoHeight() ? std::max<int>(text.cy, mark) + 4 : Height()});
}

// WS_GROUP starts a new group that runs until the next control with that style, and a click clears
// the other buttons in it. The buttons of a group must therefore be created one after another, the
// first with `firstOfGroup`.
RadioButton::RadioButton(Container* parent, int id, const Bounds& bounds, bool firstOfGroup)
    : CheckBox(parent, id, bounds, BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0)) {
  SetChecked(firstOfGroup);
}

GroupBox::GroupBox(Container* parent, int id, const Bounds& bounds) : Container(parent, id) {
  CreateWindowOf("BUTTON", WS_VISIBLE | WS_CLIPCHILDREN | BS_GROUPBOX, WS_EX_CONTROLPARENT, bounds);
  // The system's button procedure does not know Container; without this step the commands and
  // colour requests of the controls inside the frame would not reach Container::OwnMessage.
  Subclass();
}

// The system's group box draws only its frame and caption, and its parent clips it out, so
// the inside would keep whatever the screen held there before (black on a first page).
bool GroupBox::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (Container::OwnMessage(message, wParam, lParam, result)) return true;
  return AnswerPaintBuffered(Handle(), message, wParam, result, [this](HDC dc, const RECT& client) {
    FillRect(dc, &client, BackgroundBrush());
    CallOriginal(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  });
}

Edit::Edit(Container* parent, int id, const Bounds& bounds, Access access) : Control(parent, id) {
  CreateWindowOf("EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | (access == Access::ReadOnly ? ES_READONLY : 0),
                 WS_EX_CLIENTEDGE, bounds);
}

void Edit::OnCommand(int code) {
  // EN_CHANGE also comes when the program sets the text, so a handler that changes this edit's
  // text can be entered again.
  if (code == EN_CHANGE && OnChange) OnChange();
}

HBRUSH Edit::OnCtlColor(HDC dc) {
  ::SetTextColor(dc, TextColorOr(Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  // The background colour is painted behind the characters and the brush fills the rest; both come
  // from Color(), or the text would stand in a box of another colour.
  SetBkColor(dc, ResolveColor(Color()));
  return SolidBrushFor(Color());
}

uint32_t Edit::DefaultColor() const { return SystemColor(COLOR_WINDOW); }

namespace {
// Pixels added to the closed height for the list: a box of 21 is created with a height of 181.
constexpr int kDroppedListHeight = 160;
}  // namespace

ComboBox::ComboBox(Container* parent, int id, const Bounds& bounds) : Control(parent, id) {
  // The window's height includes the dropped list; the closed box is sized to `bounds` below.
  CreateWindowOf("COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                 {bounds.Left, bounds.Top, bounds.Width, bounds.Height + kDroppedListHeight});
  if (Height() == bounds.Height) return;
  // The closed height is the selection field's height plus a frame whose size only a first
  // setting of the field tells.
  const auto setFieldHeight = [this](int height) {
    // Index -1 addresses the selection field; indexes from 0 up would mean the list's items.
    SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
  };
  const int field = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  setFieldHeight(field);
  // Example: 24 is asked for, the field is 15 and the box is now 21 high. The frame is 6, so the
  // field becomes 24 - 6 = 18 and the box 24. A request no larger than the frame leaves the field
  // as it is.
  const int frame = Height() - field;
  if (bounds.Height > frame) setFieldHeight(bounds.Height - frame);
}

bool ComboBox::DroppedDown() const { return SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE; }

void ComboBox::AddItem(const std::string& text, unsigned codePage) {
  const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// -1 while nothing is selected.
int ComboBox::SelectedIndex() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)); }

// CB_SETCURSEL sends no CBN_SELCHANGE, so OnChange runs only for the user's choices. An index of
// -1 clears the selection.
void ComboBox::SetSelectedIndex(int index) { SendMessageA(Handle(), CB_SETCURSEL, index, 0); }

void ComboBox::OnCommand(int code) {
  if (code == CBN_SELCHANGE && OnChange) OnChange();
}

HBRUSH ComboBox::OnCtlColor(HDC dc) {
  ::SetTextColor(dc, TextColorOr(COLOR_WINDOWTEXT));
  SetBkColor(dc, ResolveColor(Color()));
  return SolidBrushFor(Color());
}

uint32_t ComboBox::DefaultColor() const { return SystemColor(COLOR_WINDOW); }

ListView::ListView(Container* parent, int id, const Bounds& bounds) : Control(parent, id) {
  CreateWindowOf(WC_LISTVIEWA,
                 WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                 WS_EX_CLIENTEDGE, bounds);
  Subclass();
  // The list view keeps its colours itself instead of asking the parent, so the default has to be
  // handed over once the window exists.
  ApplyColor();
}

void ListView::ApplyColor() {
  const COLORREF color = ResolveColor(Color());
  SendMessageA(Handle(), LVM_SETBKCOLOR, 0, color);
  // The area behind item text has a colour of its own and must follow the background.
  SendMessageA(Handle(), LVM_SETTEXTBKCOLOR, 0, color);
}

void ListView::AddColumn(int width) {
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.cx = width;
  char empty[] = "";
  column.pszText = empty;
  // The number of existing columns is the index of the new one: with two columns it is inserted at
  // 2, as the last. A failed count is negative and becomes 0.
  const int count = static_cast<int>(
      SendMessageA(reinterpret_cast<HWND>(SendMessageA(Handle(), LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
  SendMessageA(Handle(), LVM_INSERTCOLUMNA, count < 0 ? 0 : count, reinterpret_cast<LPARAM>(&column));
}

int ListView::AddItem(const std::string& text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = ItemCount();
  // LVITEMA takes a pointer to non-const text, so a copy is passed.
  std::string copy = text;
  item.pszText = copy.data();
  return static_cast<int>(SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int ListView::ItemCount() const { return static_cast<int>(SendMessageA(Handle(), LVM_GETITEMCOUNT, 0, 0)); }

std::string ListView::ItemText(int index) const {
  // Holds 260 characters and the terminator; longer text is cut. The zero fill makes the result
  // empty when the item does not exist.
  char buffer[MAX_PATH + 1] = {};
  LVITEMA item{};
  item.iSubItem = 0;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  SendMessageA(Handle(), LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

int ListView::SelectedIndex() const {
  // The search starts before the first item; -1 means no selection.
  return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::SetItemTextColor(uint32_t color) {
  // Sets the text colour of the whole list; the message repaints nothing, so the window is
  // invalidated afterwards.
  SendMessageA(Handle(), LVM_SETTEXTCOLOR, 0, ResolveColor(color));
  Invalidate();
}

LRESULT ListView::OnNotify(const NMHDR& header) {
  // A click beside the items arrives here too, so a handler must expect SelectedIndex() to be -1.
  if (header.code == static_cast<UINT>(NM_CLICK) && OnClick) OnClick();
  return 0;
}

uint32_t ListView::DefaultColor() const { return SystemColor(COLOR_WINDOW); }

bool ListView::OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != WM_KEYUP) return false;
  // The list handles the key first, so OnKeyUp sees its updated state. Returning true then keeps
  // the message from being handled twice.
  result = CallOriginal(message, wParam, lParam);
  if (OnKeyUp) OnKeyUp();
  return true;
}

namespace {

// The rich edit DLL registers its window class when loaded.
void LoadRichEditLibrary() {
  // Loaded on the first call and never freed, so the window class stays registered. This must
  // happen before the first rich edit window is created.
  static const HMODULE module = LoadSystemLibrary("riched20.dll");
  (void)module;
}

struct StreamSource {
  const std::vector<uint8_t>* Data;
  size_t Offset;
};

// Hands out the next piece of the data and advances Offset; zero bytes read tells the control that
// the data has ended. For 10000 bytes and a buffer of 4096 the calls give 4096, 4096, 1808 and
// then 0.
DWORD CALLBACK ReadStreamSource(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* read) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const size_t left = source->Data->size() - source->Offset;
  const size_t n = std::min(left, static_cast<size_t>(count < 0 ? 0 : count));
  std::copy_n(source->Data->data() + source->Offset, n, buffer);
  source->Offset += n;
  *read = static_cast<LONG>(n);
  return 0;
}

}  // namespace

RichEdit::RichEdit(Container* parent, int id, const Bounds& bounds, Options options)
    : Control(parent, id), options_(options) {
  LoadRichEditLibrary();
  CreateWindowOf("RichEdit20A",
                 WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL |
                     (options.TabStop ? WS_TABSTOP : 0),
                 WS_EX_CLIENTEDGE, bounds);
  Subclass();
  ApplyColor();
}

bool RichEdit::LoadRtfFile(const std::string& path) {
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, data)) return false;
  // May live on the stack: EM_STREAMIN makes all its callbacks before SendMessageA returns.
  StreamSource source{&data, 0};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = &ReadStreamSource;
  SendMessageA(Handle(), EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  return true;
}

void RichEdit::ApplyColor() { SendMessageA(Handle(), EM_SETBKGNDCOLOR, 0, ResolveColor(Color())); }

uint32_t RichEdit::DefaultColor() const { return SystemColor(COLOR_WINDOW); }

bool RichEdit::OwnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  // The low word is the hit-test code; scroll bar and border keep their own pointers.
  if (message == WM_SETCURSOR && options_.ArrowCursor && LOWORD(lParam) == HTCLIENT) {
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    result = TRUE;
    return true;
  }
  return false;
}

ProgressBar::ProgressBar(Container* parent, int id, const Bounds& bounds) : Control(parent, id) {
  CreateWindowOf(PROGRESS_CLASSA, WS_VISIBLE | PBS_SMOOTH, 0, bounds);
  Subclass();
}

void ProgressBar::SetRange(int minimum, int maximum) { SendMessageA(Handle(), PBM_SETRANGE32, minimum, maximum); }

// FALSE asks for the upper limit.
int ProgressBar::Maximum() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETRANGE, FALSE, 0)); }

void ProgressBar::SetPosition(int position) { SendMessageA(Handle(), PBM_SETPOS, position, 0); }

int ProgressBar::Position() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

void ProgressBar::Move(int steps) { SendMessageA(Handle(), PBM_DELTAPOS, static_cast<WPARAM>(steps), 0); }

bool ProgressBar::OwnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  return AnswerPaintBuffered(Handle(), message, wParam, result,
                             [this](HDC dc, const RECT&) { CallOriginal(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); });
}

}  // namespace setup::ui
