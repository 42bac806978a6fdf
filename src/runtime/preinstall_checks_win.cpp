#include "runtime/preinstall_checks_win.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "base/run_message_box_win.h"
#include "base/run_refusal_win.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "runtime/administrator_win.h"
#include "runtime/dotnet_policy_win.h"
#include "runtime/dotnet_version.h"
#include "runtime/windows_version_class.h"

namespace setup {

namespace {

int RunningWindowsClass() {
  // The lambda runs on the first call only; later calls reuse its result.
  static const int versionClass = [] {
    OSVERSIONINFOA info{};
    // GetVersionExA needs the size to know which structure it was given, and fails without it.
    info.dwOSVersionInfoSize = sizeof info;
    GetVersionExA(&info);
    return WindowsVersionClass({info.dwPlatformId == VER_PLATFORM_WIN32_NT, info.dwMajorVersion, info.dwMinorVersion});
  }();
  return versionClass;
}

// A silent run logs no box here: its reason says it all.
[[noreturn]] void Refuse(SetupContext& context, const std::string& reason, const std::optional<RefusalBox>& box) {
  const bool showBox = box && !context.Run.SilentMode;
  if (showBox) ui::ShowTaskbarButton(context.Application.Handle());
  RefuseAndEnd(context.Run.Log, context.Run.SilentMode, "refused by a pre-install check: " + reason,
               showBox ? box : std::nullopt, ExitCode::CheckRefused);
}

void CheckWindowsVersion(SetupContext& context) {
  const SetupSettings& settings = context.Package.Tables.Settings;
  const int versionClass = RunningWindowsClass();
  if (WindowsVersionAllowed(settings.OptionInt(setting::AllowedWindowsMask), versionClass)) return;
  // The languages' texts are not chosen yet: the first language speaks.
  const std::string text =
      context.Package.Tables.Texts.Text(text::WindowsRefusal) + settings.Text(setting::WindowsRefusalText);
  Refuse(context, "this Windows version (class " + std::to_string(versionClass) + ") is not allowed: " + text,
         RefusalBox{MessageBoxOwner(context), text, settings.Text(setting::SetupTitle), MB_OK | MB_ICONWARNING});
}

void CheckAdministrator(SetupContext& context) {
  if (!context.Package.Tables.Settings.IsOptionSet(setting::RequireAdministrator) || IsAdministrator()) return;
  Refuse(context, kAdministratorRequired,
         RefusalBox{MessageBoxOwner(context), kAdministratorRequired, context.Application.Caption(),
                    MB_OK | MB_ICONWARNING});
}

void CheckDotNet(SetupContext& context) {
  const SetupSettings& settings = context.Package.Tables.Settings;
  if (!settings.IsOptionSet(setting::DotNetVersion)) return;
  const double required = ParseDecimalNumber(settings.Text(setting::DotNetVersion));
  const double installed = InstalledDotNetVersion();
  if (DotNetRequirementMet(installed, required, settings.IsOptionSet(setting::DotNetAtLeast))) return;
  const std::string text = settings.Text(setting::DotNetRefusalText);
  if (!context.Run.SilentMode) {
    const bool offersDownload = settings.IsOptionSet(setting::DotNetDownload);
    const UINT buttons = offersDownload ? MB_YESNO : MB_OK;
    const int answer =
        context.Application.Ask(context.Run.Log, text, context.Application.Caption(), buttons | MB_ICONWARNING);
    if (offersDownload && answer == IDYES) {
      const std::string download = settings.Text(setting::DotNetDownload);
      context.Run.Log.Line("opening the .NET Framework download: " + download);
      ShellExecuteA(nullptr, nullptr, download.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
  }
  Refuse(context,
         ".NET Framework " + settings.Text(setting::DotNetVersion) + " required, installed " + VersionText(installed) +
             ": " + text,
         std::nullopt);
}

}  // namespace

void RunPreInstallChecks(SetupContext& context) {
  CheckWindowsVersion(context);
  CheckAdministrator(context);
  CheckDotNet(context);
  context.Run.Log.Line("pre-install checks passed");
}

}  // namespace setup
