// The process entry of the launcher, in place of the C runtime's start-up code: the launcher
// needs none of what that code sets up (static constructors, thread-local storage, floating
// point, relocations of imported data), only the arguments, which it takes from the C
// runtime's own parser so the runtime receives each exactly as the launcher did.

#include <windows.h>

#include "base/exit_code.h"
#include "launcher_main.h"

namespace {

// msvcrt's _startupinfo.
struct StartupInfo {
  int newMode;
};

}  // namespace

extern "C" int __getmainargs(int* argc, char*** argv, char*** environment, int expandWildcards, StartupInfo* info);

// Windows enters with the stack aligned to 4 bytes only.
extern "C" __attribute__((force_align_arg_pointer, noreturn)) void LauncherEntry() {
  int argc = 0;
  char** argv = nullptr;
  char** environment = nullptr;
  StartupInfo info{0};
  if (__getmainargs(&argc, &argv, &environment, 0, &info) < 0)
    ExitProcess(static_cast<UINT>(setup::ExitCode::CheckRefused));
  ExitProcess(static_cast<UINT>(launcher::RunLauncher(argc, argv)));
}
