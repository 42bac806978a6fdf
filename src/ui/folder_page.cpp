#include "ui/folder_page.h"

#include <windows.h>
#include <shlobj.h>

#include "base/ascii_case.h"
#include "base/critical_error_boxes_win.h"
#include "base/path_parts.h"
#include "base/run_message_box_win.h"
#include "base/win_com.h"
#include "base/win_handles.h"
#include "install/install_folder.h"
#include "install/install_folder_win.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "ui/toolkit/color.h"
#include "ui/wizard_record.h"

namespace setup::ui {

namespace {

constexpr int kStartMenuProgramsCode = 8;

// The bounds test comes first, so CurrentKind is asked only while the index lies inside the
// sequence.
bool OnPage(const WizardRecord& w, PageKind kind) {
  return w.CurrentPage < w.PageSequence.size() && w.CurrentKind() == kind;
}

// The stored directory follows the edit on whatever page the change happens; only the test of Next
// is confined to the folder page, since other pages share that button.
void OnFolderEditChanged(WizardRecord& w) {
  if (OnPage(w, PageKind::Folder)) ApplyFolderPageTest(w);
  w.Env.Install.InstallDir = WithTrailingBackslash(w.FolderEdit->Text());
}

// TRUE tells the dialog that `data` is a path string rather than an item list. The selection can
// be set only once the dialog reports itself initialized.
int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED) SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, data);
  return 0;
}

// `path` is both the starting selection and the result. It changes only on success, so cancelling
// or picking something without a file system path leaves it as it was.
bool BrowseForFolder(HWND owner, const std::string& title, std::string& path) {
  const OleSession ole;
  char displayName[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.hwndOwner = owner;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  info.lpfn = &BrowseCallback;
  info.lParam = reinterpret_cast<LPARAM>(path.c_str());
  // The shell hands over an item list that the caller must free, hence the owning wrapper. It is
  // declared after `ole` and so released before the session ends.
  const UniqueCoTaskMemory<PIDLIST_ABSOLUTE> chosen(SHBrowseForFolderA(&info));
  if (!chosen) return false;
  char folder[MAX_PATH] = {};
  const bool ok = SHGetPathFromIDListA(chosen.Get(), folder) != FALSE;
  if (ok) path = folder;
  return ok;
}

// With a default folder of C:\Apps and a subfolder of Tool, picking D:\Games gives D:\Games\Tool,
// while picking c:\apps\Old is kept as picked. After a cancel the edit gets its own text back.
void OnBrowse(WizardRecord& w) {
  std::string path = w.FolderEdit->Text();
  if (BrowseForFolder(w.Window->Handle(), w.Env.Text(text::BrowseTitle), path) && !path.empty()) {
    const std::string defaultFolder = ExpandPath(w.Env.Install, w.Env.Setting(setting::DefaultInstallDir));
    const std::string subfolder = w.Env.Setting(setting::DefaultSubfolder);
    // Compares only as many characters as the default folder has, ignoring ASCII case. A shorter
    // pick cannot match and gets the subfolder.
    if (!subfolder.empty() && AsciiUpperCase(path.substr(0, defaultFolder.size())) != AsciiUpperCase(defaultFolder)) {
      path = WithTrailingBackslash(path) + ExpandPath(w.Env.Install, subfolder);
    } else {
      path = WithoutTrailingBackslash(path);
    }
    // Two characters are a bare drive such as "D:", which Windows takes as that drive's current
    // directory; the backslash makes it the root and meets the three-character minimum of Next.
    if (path.size() == 2) path += '\\';
  }
  w.FolderEdit->SetText(path);
}

// Choosing Games with a default group of Tool gives "Games\Tool"; without a selection the default
// stands alone. Text typed before is replaced.
void OnGroupChosen(WizardRecord& w) {
  const int selected = w.GroupList->SelectedIndex();
  std::string item = selected >= 0 ? w.GroupList->ItemText(selected) : std::string();
  if (!item.empty()) item += '\\';
  w.GroupEdit->SetText(item + ExpandPath(w.Env.Install, w.Env.Setting(setting::DefaultGroupName)));
}

// The lock setting wins over the box: clearing the box does not re-enable a locked group.
void OnNoGroupClicked(WizardRecord& w) {
  const bool enabled = !(w.NoGroupBox->Checked() || w.Env.IsSet(setting::LockProgramGroup));
  w.GroupLabel->SetEnabled(enabled);
  w.GroupEdit->SetEnabled(enabled);
  w.GroupList->SetEnabled(enabled);
  w.GroupEdit->SetColor(SystemColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  w.GroupList->SetItemTextColor(enabled ? RGB(0, 0, 0) : RGB(0x80, 0x80, 0x80));
}

}  // namespace

void AttachFolderPageHandlers(WizardRecord& w) {
  w.FolderEdit->OnChange = [&w] { OnFolderEditChanged(w); };
  w.BrowseButton->OnClick = [&w] { OnBrowse(w); };
  w.GroupEdit->OnChange = [&w] {
    if (OnPage(w, PageKind::Group)) ApplyGroupPageTest(w);
  };
  w.GroupList->OnClick = [&w] { OnGroupChosen(w); };
  // Moving through the list with the keyboard must update the edit just as a click does.
  w.GroupList->OnKeyUp = [&w] { OnGroupChosen(w); };
  w.NoGroupBox->OnClick = [&w] { OnNoGroupClicked(w); };
}

// A drive letter and colon alone are not yet a folder; past them, the same test the
// installation makes before its first step.
void ApplyFolderPageTest(WizardRecord& w) {
  const std::string text = w.FolderEdit->Text();
  w.NextButton->SetEnabled(text.size() >= 3 && !InstallFolderProblem(WithTrailingBackslash(text)));
}

void ApplyGroupPageTest(WizardRecord& w) { w.NextButton->SetEnabled(!w.GroupEdit->Text().empty()); }

// A folder on a share is given its share's free space: the folder test accepts UNC folders,
// and the drive of a first character "\\" would be no drive at all.
void CheckFreeSpace(WizardRecord& w) {
  CriticalErrorBoxesOff guard;
  const int64_t required = w.Env.Settings().OptionInt(setting::RequiredSpace);
  const std::string folder = w.FolderEdit->Text();
  const std::string root = VolumeRoot(folder);
  ULARGE_INTEGER available{}, total{}, free{};
  const int64_t freeBytes = !root.empty() && GetDiskFreeSpaceExA(root.c_str(), &available, &total, &free)
                                ? static_cast<int64_t>(free.QuadPart)
                                : 0;
  if (freeBytes < required) {
    // The texts frame a drive letter; a share is named by its root instead.
    const std::string drive = root.size() == 3 ? AsciiUpperCase(root.substr(0, 1)) : WithoutTrailingBackslash(root);
    ShowRunMessageBox(w.Env.Run.Log, w.Window->Handle(),
                      w.Env.Text(text::NoSpaceBeforeDrive) + drive + w.Env.Text(text::NoSpaceAfterDrive),
                      w.Env.Text(text::NoSpaceCaption), MB_OK | MB_ICONERROR);
    --w.CurrentPage;
  }
}

// Takes only the direct subfolders, not deeper levels. Names are appended without clearing the
// list, so a second call would duplicate them; a failed search adds nothing.
void FillGroupList(WizardRecord& w) {
  const std::string folder = FolderValue(w.Env.Install, kStartMenuProgramsCode);
  WIN32_FIND_DATAA entry;
  UniqueFindHandle search(FindFirstFileA((folder + "\\*.*").c_str(), &entry));
  if (!search) return;
  do {
    const std::string name = entry.cFileName;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") w.GroupList->AddItem(name);
  } while (FindNextFileA(search.Get(), &entry));
}

}  // namespace setup::ui
