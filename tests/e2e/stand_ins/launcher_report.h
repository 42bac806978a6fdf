/*
 * Reads two handles from an environment variable and writes one report through the first. ReadLink
 * must succeed before Report, and Report closes the pipe, so it is called once per link.
 */
#pragma once
// A stand-in runtime's report to the launcher that started it (base/launcher_link.h).

#include <windows.h>

#include <cstdlib>

#include "base/launcher_link.h"

namespace stand_in {

struct LinkHandles {
  HANDLE pipe = nullptr;
  HANDLE launcher = nullptr;
};

inline bool ReadLink(LinkHandles& link) {
  char value[64];
  if (!GetEnvironmentVariableA(setup::kLauncherLinkVariable, value, sizeof(value))) return false;
  char* rest = nullptr;
  // The value is two decimal numbers: "120,124" gives pipe 120 and launcher 124. Without the comma
  // the link is refused.
  link.pipe = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(std::strtoul(value, &rest, 10)));
  if (!rest || *rest != ',') return false;
  link.launcher = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(std::strtoul(rest + 1, nullptr, 10)));
  return true;
}

inline void Report(const LinkHandles& link, DWORD code, bool outlivesLauncher) {
  const setup::LauncherReport report{code, outlivesLauncher ? 1u : 0u};
  DWORD written = 0;
  WriteFile(link.pipe, &report, sizeof(report), &written, nullptr);
  CloseHandle(link.pipe);
}

}  // namespace stand_in
