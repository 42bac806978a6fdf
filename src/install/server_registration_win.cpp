#include "install/server_registration_win.h"

#include <windows.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/path_parts.h"
#include "base/win_handles.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr char kRegistrationTool[] = "regsvr32.exe";
constexpr char kRegisterSwitches[] = "/s";
constexpr auto kPauseBetweenServers = std::chrono::milliseconds(10);

}  // namespace

uint32_t StartRegistrationTool(const MachineFolders& machine, const std::string& switches, const std::string& path) {
  const std::string systemFolder = machine.SystemFolder();
  if (systemFolder.empty()) return ERROR_PATH_NOT_FOUND;
  const std::string tool = WithoutTrailingBackslash(systemFolder) + "\\" + kRegistrationTool;
  std::string commandLine = "\"" + tool + "\" " + switches + " \"" + path + "\"";
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  // The tool is named by its full path, so no program of that name in the setup's folder or
  // the current folder is ever started instead.
  if (!CreateProcessA(tool.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
    return GetLastError();
  UniqueHandle process(started.hProcess), thread(started.hThread);
  return ERROR_SUCCESS;
}

void RegisterServers(const InstallContext& context, InstallProgress& ui) {
  const RecordView records(context.Package.Tables.ServerRegistrations, record::ServerRegistrations);
  for (size_t r = 0; r < records.Count(); ++r) {
    const std::string path = ExpandPath(context, records.Field(r, field::server::File));
    ui.SetStatus(context.Texts().Text(text::RegisteringStatus) + path);
    ProgressStep(ui);
    const std::string what = "server registration of " + path;
    if (const uint32_t error = StartRegistrationTool(context.Machine, kRegisterSwitches, path))
      context.Run.Log.ItemFailed(what + ": tool not started", error);
    else
      context.Run.Log.Line(what + ": started");
    std::this_thread::sleep_for(kPauseBetweenServers);
  }
}

}  // namespace setup
