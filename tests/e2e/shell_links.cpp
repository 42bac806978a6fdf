/*
 * Opens a shortcut through the shell's own COM link object and copies its fields into a plain
 * struct, and asks the shell where its special folders are.
 */
#include "shell_links.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "base/win_com.h"

namespace test_support {

std::optional<LinkFields> LoadLink(const std::string& path) {
  // Declared ahead of both pointers and so destroyed after them.
  setup::ComApartment apartment;
  setup::ComPtr<IShellLinkA> link;
  setup::ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.Receive())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.Receive())))
    return std::nullopt;
  const std::wstring wide(path.begin(), path.end());
  if (FAILED(file->Load(wide.c_str(), STGM_READ))) return std::nullopt;
  // Each getter overwrites this one buffer, so its text is copied out before the next call.
  char text[MAX_PATH] = {};
  LinkFields fields;
  // SLGP_RAWPATH gives the target as stored, with environment variables unexpanded.
  link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
  fields.target = text;
  link->GetArguments(text, MAX_PATH);
  fields.arguments = text;
  link->GetDescription(text, MAX_PATH);
  fields.description = text;
  link->GetWorkingDirectory(text, MAX_PATH);
  fields.workingFolder = text;
  link->GetIconLocation(text, MAX_PATH, &fields.iconIndex);
  fields.iconFile = text;
  return fields;
}

std::string ShellFolder(int csidl) {
  char folder[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

}  // namespace test_support
