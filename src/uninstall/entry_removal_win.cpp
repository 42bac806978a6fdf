#include "uninstall/entry_removal_win.h"

#include <windows.h>

#include <vector>

#include "base/lenient_int.h"
#include "base/win_handles.h"
#include "install/fonts_win.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/setting_index.h"
#include "package/text_index.h"

namespace setup {
namespace {

// Large enough, because the section is only tested for being empty; its content is never used, so
// a cut-off result does no harm.
constexpr DWORD kSectionBufferSize = 4096;
constexpr UINT kBroadcastTimeoutMs = 2000;
// Matches the root code that RemoveRegistryValue turns into HKLM.
constexpr int32_t kLocalMachineRoot = 2;
constexpr DWORD kWaitSliceMs = 50;
constexpr ULONGLONG kUnregistrationWaitMs = 30000;  // the fonts key's root among the registry root codes

bool Flag(const RecordView& records, size_t r, int at) { return ParseLenientInt(records.Field(r, at)) == 1; }

std::string Expanded(const Removal& removal, const std::string& text) { return ExpandPath(removal.Context(), text); }

// A file whose attributes cannot be read counts as gone, whatever the reason for the failure.
bool FileIsGoneOrEmpty(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return true;
  return data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}

enum class IniFileAccess { Writable, Missing, Refused };

// The profile calls write through whatever the name leads to, so the file is judged first as
// a deletion would be: the guard's verdict on its path, and no link at its end. A missing one
// is not written to either, which would create it wherever a dangling link points.
IniFileAccess JudgeIniFile(Removal& removal, const std::string& file, const std::string& entry) {
  RunLog& log = removal.Context().Run.Log;
  OpenedItem item;
  const RemovalRefusal refusal = removal.Guard().Open(file, FILE_READ_ATTRIBUTES, item);
  if (refusal != RemovalRefusal::None) {
    log.Line("skipped, " + RefusalReason(refusal) + ": " + file);
    log.ItemFailed("remove INI key " + entry, ERROR_ACCESS_DENIED);
    return IniFileAccess::Refused;
  }
  if (item.IsLink || item.LinkFollowed) {
    log.ItemFailed("remove INI key (the file is a link) " + entry, ERROR_NOT_SUPPORTED);
    return IniFileAccess::Refused;
  }
  if (item.Handle) return IniFileAccess::Writable;
  if (item.Error == ERROR_FILE_NOT_FOUND || item.Error == ERROR_PATH_NOT_FOUND) return IniFileAccess::Missing;
  log.ItemFailed("remove INI key " + entry, item.Error);
  return IniFileAccess::Refused;
}

// Returns the process handle to wait on, or an empty handle when the tool could not be started,
// which is logged and does not stop the removal.
UniqueHandle StartUnregistration(const InstallContext& context, const std::string& path) {
  // The system's own tool, by its full path, so nothing planted elsewhere runs instead.
  const std::string tool = context.Machine.SystemFolder() + "\\regsvr32.exe";
  // Both paths are quoted because they may contain spaces. The string is not const since
  // CreateProcessA takes a writable buffer.
  std::string commandLine = "\"" + tool + "\" /u /s \"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(tool.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    context.Run.Log.ItemFailed("unregister " + path, GetLastError());
    return UniqueHandle();
  }
  // Only the process is waited for, so the thread handle is closed on return.
  const UniqueHandle thread(started.hThread);
  context.Run.Log.Line("unregistration started: " + path);
  return UniqueHandle(started.hProcess);
}

// The servers usually lie among the logged files, which the removal deletes next: a tool
// still starting would find its server gone. Their outcome is not asked, only their end,
// and a tool that hangs holds the removal up for a bounded time only.
void WaitForUnregistrations(Removal& removal, const std::vector<UniqueHandle>& tools) {
  // One deadline for all tools together, not 30 seconds each: if the first takes 20, the others
  // have 10 left. Once it has passed, the first tool found still running ends the whole wait.
  const ULONGLONG deadline = GetTickCount64() + kUnregistrationWaitMs;
  for (const UniqueHandle& tool : tools) {
    // Waits in 50 ms slices so that the window keeps handling messages in between. Any result
    // other than a timeout, a failed wait included, moves on to the next tool.
    while (WaitForSingleObject(tool.Get(), kWaitSliceMs) == WAIT_TIMEOUT) {
      if (GetTickCount64() >= deadline) {
        removal.Context().Run.Log.Line("an unregistration has not ended after " +
                                       std::to_string(kUnregistrationWaitMs / 1000) + " s; the removal goes on");
        return;
      }
      removal.Ui().ProcessMessages();
    }
  }
}

}  // namespace

void UnregisterServers(Removal& removal) {
  const RecordView servers(removal.Context().Package.Tables.ServerRegistrations, record::ServerRegistrations);
  std::vector<UniqueHandle> tools;
  for (size_t r = 0; r < servers.Count(); ++r) {
    if (!Flag(servers, r, field::server::UnregisterAtUninstall)) continue;
    const std::string path = Expanded(removal, servers.Field(r, field::server::File));
    removal.AddLine(removal.Context().Texts().Text(text::UnregisteredPrefix) + path);
    if (UniqueHandle tool = StartUnregistration(removal.Context(), path)) tools.push_back(std::move(tool));
    removal.Advance();
  }
  WaitForUnregistrations(removal, tools);
}

void RemoveIniEntries(Removal& removal) {
  const RecordView entries(removal.Context().Package.Tables.IniEntries, record::IniEntries);
  RunLog& log = removal.Context().Run.Log;
  for (size_t r = 0; r < entries.Count(); ++r) {
    if (Flag(entries, r, field::ini::RemoveAtUninstall)) {
      const std::string file = Expanded(removal, entries.Field(r, field::ini::File));
      const std::string section = Expanded(removal, entries.Field(r, field::ini::Section));
      const std::string key = Expanded(removal, entries.Field(r, field::ini::Key));
      const std::string entry = file + " [" + section + "] " + key;
      const IniFileAccess access = JudgeIniFile(removal, file, entry);
      if (access == IniFileAccess::Writable) {
        WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str());
        log.Line("removed INI key: " + entry);
      }
      std::vector<char> remaining(kSectionBufferSize);
      if (access != IniFileAccess::Refused &&
          GetPrivateProfileSectionA(section.c_str(), remaining.data(), kSectionBufferSize, file.c_str()) == 0) {
        if (access == IniFileAccess::Writable)
          WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str());
        if (FileIsGoneOrEmpty(file)) removal.DeleteAndPrune(file, true);
      }
    }
    removal.Advance();
  }
}

void RemoveFonts(Removal& removal) {
  const InstallContext& context = removal.Context();
  const RecordView fonts(context.Package.Tables.FontEntries, record::FontEntries);
  const std::string key = FontsRegistryKey();
  for (size_t r = 0; r < fonts.Count(); ++r) {
    const std::string file = Expanded(removal, fonts.Field(r, field::font::File));
    removal.AddLine(context.Texts().Text(text::UnregisteredPrefix) + file);
    removal.Ui().ProcessMessages();
    removal.RemoveRegistryValue(kLocalMachineRoot, key, Expanded(removal, fonts.Field(r, field::font::Name)));
    if (RemoveFontResourceA(file.c_str())) context.Run.Log.Line("font unloaded: " + file);
    removal.DeleteSingleFile(file);
    removal.Advance();
  }
  // A hung window must not hold up the removal.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, kBroadcastTimeoutMs, &ignored);
}

}  // namespace setup
