/*
 * Lets the user pick the setup language in a modal dialog and writes the choice into the run
 * state. RunLanguageDialog builds the window, fills the list and attaches the handlers before it
 * blocks in ShowModal, so no click can arrive without a handler. OK, Cancel and the close box all
 * end in the window's close request, whose handler ends the modal loop; only OK touches the run
 * state first.
 */
#include "ui/language_dialog.h"

#include "base/lenient_int.h"
#include "package/language_identity.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "ui/control_ids.h"
#include "ui/language_choice.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

namespace {

constexpr int kClientWidth = 287, kClientHeight = 127;
constexpr int kIconSize = 32;

// Titles longer than 1023 characters are cut to leave room for the terminator. The zeroed buffer
// makes a missing title, or a failed call, come back as an empty string.
std::string WindowCaption(HWND window) {
  char caption[1024] = {};
  GetWindowTextA(window, caption, sizeof caption);
  return caption;
}

struct LanguageDialog {
  LanguageDialog(HWND application, HICON icon)
      : window(application, "", Bounds{0, 0, kClientWidth, kClientHeight}, Form::kModalDialogFrame, WindowFont()) {
    window.Add<Label>(id::LanguagePrompt, Bounds{67, 16, kAuto, kAuto}, Label::Wrap::None).SetText(kLanguagePrompt);
    languageBox = &window.Add<ComboBox>(id::LanguageBox, Bounds{67, 62, 210, 21});
    languageBox->SetColor(SystemColor(COLOR_WINDOW));
    ok = &window.Add<PushButton>(id::LanguageOkButton, Bounds{112, 95, 75, 23}, true);
    ok->SetText("OK");
    cancel = &window.Add<PushButton>(id::LanguageCancelButton, Bounds{202, 95, 75, 23});
    cancel->SetText("Cancel");
    PaintBox& iconArea = window.Add<PaintBox>(id::LanguageIcon, Bounds{16, 16, kIconSize, kIconSize});
    // The icon is captured by value because painting happens after the constructor has returned,
    // when its parameter no longer exists.
    iconArea.OnPaint = [icon](HDC dc, int, int) {
      if (icon) DrawIconEx(dc, 0, 0, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    };
    window.SetDefaultButton(ok);
    window.SetCancelButton(cancel);
    window.CenterOnScreen();
  }

  Form window;
  ComboBox* languageBox;
  PushButton* ok;
  PushButton* cancel;
};

// The list, its preselection and the dialog's title.
void SelectLanguage(LanguageDialog& dialog, HWND application, const std::vector<std::string>& languageList) {
  dialog.window.SetText(WindowCaption(application));
  // Each name in its own language's code page, so every name reads right whatever the
  // system's code page is.
  const std::vector<std::string> names = OfferedLanguageNames(languageList);
  // Row i of the box is record i of the list. Confirm relies on this when it uses the selected row
  // as the record number, so skipping or reordering entries here would select the wrong language.
  const RecordView languages(languageList, record::LanguageList);
  for (size_t i = 0; i < names.size(); ++i) {
    const auto codePage = AnsiCodePageOfLanguage(ParseLenientInt(languages.Field(i, field::language::Identifier)));
    dialog.languageBox->AddItem(names[i], codePage ? static_cast<unsigned>(*codePage) : CP_ACP);
  }
  dialog.languageBox->SetSelectedIndex(PreselectedLanguage(languageList, GetUserDefaultLangID()));
}

void Confirm(LanguageDialog& dialog, const std::vector<std::string>& languageList, RunState& run) {
  const int selected = dialog.languageBox->SelectedIndex();
  // A negative index means no row is selected: OK then does nothing, the dialog stays open and
  // LanguageConfirmed keeps its value.
  if (selected < 0) return;
  run.SelectedLanguageIndex = static_cast<uint8_t>(selected);
  // The name as the package lists it, the bytes the installation's language folder code gives.
  run.SelectedLanguageName =
      RecordView(languageList, record::LanguageList).Field(static_cast<size_t>(selected), field::language::Name);
  run.LanguageConfirmed = true;
  dialog.window.SetVisible(false);
  dialog.window.PostCloseRequest();
}

}  // namespace

void RunLanguageDialog(HWND application, HICON icon, const std::vector<std::string>& languageList, RunState& run) {
  LanguageDialog dialog(application, icon);
  SelectLanguage(dialog, application, languageList);
  // The handlers capture locals and parameters by reference; this holds because the dialog is
  // itself a local and is destroyed before they go out of scope.
  dialog.ok->OnClick = [&] { Confirm(dialog, languageList, run); };
  dialog.cancel->OnClick = [&] { dialog.window.PostCloseRequest(); };
  dialog.window.OnCloseRequest = [&] { dialog.window.EndModal(); };
  dialog.window.OnShown = [application] { ShowTaskbarButton(application); };
  dialog.window.ShowModal();
}

}  // namespace setup::ui
