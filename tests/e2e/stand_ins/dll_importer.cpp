// Loads DLLs the way the runtime must not: comctl32 and msimg32 through its import table,
// riched20 by its bare name. Started beside planted copies, it shows that the planted-DLL
// test's set-up would catch a program that does so.

#include <windows.h>

#include <commctrl.h>

int main() {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  TransparentBlt(nullptr, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
  return LoadLibraryA("riched20.dll") ? 0 : 1;
}
