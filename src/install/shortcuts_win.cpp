#include "install/shortcuts_win.h"

#include <windows.h>
#include <shlobj.h>

#include "base/file_system_win.h"
#include "base/lenient_int.h"
#include "base/path_parts.h"
#include "base/win_com.h"
#include "package/record_fields.h"
#include "package/record_view.h"

namespace setup {
namespace {

namespace kind {
constexpr int32_t ProgramGroup = 0, Desktop = 1, StartMenu = 2, QuickLaunch = 3, FullPath = 4;
}

namespace folder {
// Codes for FolderValue, numbered apart from the kinds above: the desktop is kind 1 but folder 6.
constexpr int Desktop = 6, QuickLaunch = 7, Programs = 8, StartMenu = 9;
}

// An empty folder stays empty instead of turning into "\name", so an unknown folder reaches
// LinkPath's caller as "no link".
std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {};
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// Empty when the record makes no link: its box is unticked, its folder is unknown on this
// machine, or its kind is unknown.
std::string LinkPath(const InstallContext& context, const ShortcutChoices& choices, int32_t linkKind,
                     const std::string& name) {
  switch (linkKind) {
    case kind::ProgramGroup: {
      if (choices.NoGroup) return {};
      const std::string programs = FolderValue(context, folder::Programs);
      if (programs.empty()) return {};
      // The group as typed; an empty one puts the link straight into the programs folder.
      return InFolder(InFolder(programs, choices.Group), name);
    }
    case kind::Desktop:
      return choices.Desktop ? InFolder(FolderValue(context, folder::Desktop), name) : "";
    case kind::StartMenu:
      return choices.StartMenu ? InFolder(FolderValue(context, folder::StartMenu), name) : "";
    case kind::QuickLaunch:
      return choices.QuickLaunch ? InFolder(FolderValue(context, folder::QuickLaunch), name) : "";
    case kind::FullPath:
      return name;
    default:
      return {};
  }
}

std::wstring Wide(const std::string& text) {
  // The first call returns the length with the terminator: "abc" gives 4, and the last character
  // is cut off again below. If the conversion fails, the length is 0, one placeholder character is
  // allotted and cut off, and the result is empty.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// The Windows error inside a COM result where there is one, else the result itself.
uint32_t ErrorOf(HRESULT result) {
  // For example 0x80070005 carries the Win32 facility and becomes 5, access denied.
  return HRESULT_FACILITY(result) == FACILITY_WIN32 ? static_cast<uint32_t>(HRESULT_CODE(result))
                                                    : static_cast<uint32_t>(result);
}

// Saves one link; every link whose object existed is listed in `installedItems`, saved or
// not, and the uninstaller then finds nothing to delete for one that was not saved.
void MakeLink(const InstallContext& context, const RecordView& records, size_t r, const std::string& linkPath,
              std::vector<std::string>& installedItems) {
  namespace f = field::shortcut;
  auto expanded = [&](int at) { return ExpandPath(context, records.Field(r, at)); };
  const std::string what = "shortcut " + linkPath;
  RunLog& log = context.Run.Log;
  CreateFolderChain(FolderPart(linkPath));

  ComPtr<IUnknown> object;
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> file;
  HRESULT result = ole32::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                           IID_IUnknown, object.Receive());
  if (SUCCEEDED(result)) result = object->QueryInterface(IID_IShellLinkA, link.Receive());
  if (SUCCEEDED(result)) result = object->QueryInterface(IID_IPersistFile, file.Receive());
  if (FAILED(result)) {
    log.ItemFailed(what + ": no shell link object", ErrorOf(result));
    return;
  }

  const std::string target = expanded(f::Target);
  link->SetArguments(expanded(f::Arguments).c_str());
  link->SetDescription(expanded(f::Description).c_str());
  link->SetPath(target.c_str());
  std::string workingFolder = expanded(f::WorkingFolder);
  if (workingFolder.empty()) workingFolder = FolderPart(target);
  link->SetWorkingDirectory(WithoutTrailingBackslash(workingFolder).c_str());
  if (!records.Field(r, f::IconFile).empty())
    link->SetIconLocation(expanded(f::IconFile).c_str(), ParseLenientInt(records.Field(r, f::IconIndex)));

  result = file->Save(Wide(linkPath).c_str(), FALSE);
  installedItems.push_back(linkPath);
  if (FAILED(result))
    log.ItemFailed(what + ": not saved", ErrorOf(result));
  else
    log.Line(what + ": created, target " + target);
}

}  // namespace

void CreateShortcuts(const InstallContext& context, InstallProgress& ui, std::vector<std::string>& installedItems) {
  namespace f = field::shortcut;
  const ShortcutChoices& choices = context.Shortcuts;
  const RecordView records(context.Package.Tables.ShortcutEntries, record::ShortcutEntries);
  if (records.Count() == 0) return;
  const ComApartment apartment;
  for (size_t r = 0; r < records.Count(); ++r) {
    const std::string linkPath = LinkPath(context, choices, ParseLenientInt(records.Field(r, f::Kind)),
                                          ExpandPath(context, records.Field(r, f::Name)));
    if (!linkPath.empty()) MakeLink(context, records, r, linkPath, installedItems);
    ProgressStep(ui);
  }
}

}  // namespace setup
