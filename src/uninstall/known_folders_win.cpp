#include "uninstall/known_folders_win.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "base/win_com.h"

namespace setup {
namespace {

// The numbered queries' codes run below this.
constexpr int kSpecialFolderCodeEnd = 0x80;

bool IsPlainAbsolute(const std::wstring& path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && path[2] == L'\\';
  const bool unc = path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\' && path[2] != L'?' && path[2] != L'.';
  // Shell namespace items such as the control panel come back as "...\::{guid}".
  return (drive || unc) && path.find(L"::") == std::wstring::npos;
}

void AddKnownFolders(std::vector<std::wstring>& folders) {
  // The manager lives in any apartment; a thread that is in one already keeps it.
  const MultithreadedComApartment apartment;
  ComPtr<IKnownFolderManager> manager;
  if (FAILED(ole32::CoCreateInstance(CLSID_KnownFolderManager, nullptr, CLSCTX_INPROC_SERVER, IID_IKnownFolderManager,
                                     manager.Receive())))
    return;
  KNOWNFOLDERID* ids = nullptr;
  UINT count = 0;
  if (FAILED(manager->GetFolderIds(&ids, &count))) return;
  const UniqueCoTaskMemory<KNOWNFOLDERID*> idsMemory(ids);
  for (UINT i = 0; i < count; ++i) {
    PWSTR path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(ids[i], KF_FLAG_DONT_VERIFY, nullptr, &path);
    const UniqueCoTaskMemory<PWSTR> pathMemory(path);
    if (SUCCEEDED(found) && path && IsPlainAbsolute(path)) folders.emplace_back(path);
  }
}

void AddSpecialFolders(std::vector<std::wstring>& folders) {
  for (int code = 0; code < kSpecialFolderCodeEnd; ++code) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, code, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK && IsPlainAbsolute(path))
      folders.emplace_back(path);
  }
}

}  // namespace

std::vector<std::wstring> ShellKnownFolders() {
  std::vector<std::wstring> folders;
  AddKnownFolders(folders);
  AddSpecialFolders(folders);
  return folders;
}

}  // namespace setup
