/* Window timings for scripts/bench, run under Wine.
 *   probe window COMMAND_LINE
 *     starts the command, prints "window MS" when its first visible captioned window shows,
 *     then ends every process it started.
 *   probe cancel FOLDER FILE COMMAND_LINE
 *     starts a setup, clicks Next until FOLDER appears (made just before its one large FILE
 *     is written), asks to close the wizard as its Cancel button does, prints "cancel MS"
 *     when the question shows, confirms it, and prints "left N" (1 when FILE is there after
 *     the setup ended). */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#define NEXT_BUTTON 1002
#define MAX_SEEN 512

static HWND seen[MAX_SEEN];
static int seenCount;
static HWND found;
static HWND owner;

static int WasSeen(HWND w) {
  for (int i = 0; i < seenCount; ++i)
    if (seen[i] == w) return 1;
  return 0;
}

static BOOL CALLBACK Remember(HWND w, LPARAM unused) {
  (void)unused;
  if (seenCount < MAX_SEEN) seen[seenCount++] = w;
  return TRUE;
}

/* A new visible window with a caption, large enough to be a page or a box (the taskbar's
 * zero-size owner window does not count); with `owner` set, one that the owner owns. */
static BOOL CALLBACK FindNew(HWND w, LPARAM unused) {
  (void)unused;
  char caption[8];
  RECT r;
  if (WasSeen(w) || !IsWindowVisible(w) || GetWindowTextA(w, caption, sizeof caption) == 0) return TRUE;
  if (!GetWindowRect(w, &r) || r.right - r.left < 100 || r.bottom - r.top < 60) return TRUE;
  if (owner && GetWindow(w, GW_OWNER) != owner) return TRUE;
  found = w;
  return FALSE;
}

static HWND WaitForNewWindow(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  found = NULL;
  while (!found && GetTickCount() - start < timeoutMs) {
    EnumWindows(FindNew, 0);
    if (!found) Sleep(2);
  }
  return found;
}

static HANDLE Start(char* commandLine, HANDLE job) {
  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi;
  if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, CREATE_SUSPENDED, NULL, NULL, &si, &pi)) {
    fprintf(stderr, "probe: cannot start %s (%lu)\n", commandLine, GetLastError());
    ExitProcess(2);
  }
  AssignProcessToJobObject(job, pi.hProcess);
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

static double Ms(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return 1000.0 * (double)(to.QuadPart - from.QuadPart) / (double)f.QuadPart;
}

int main(int argc, char** argv) {
  if (argc < 3 || (strcmp(argv[1], "cancel") == 0 && argc < 5)) return 2;
  HANDLE job = CreateJobObjectA(NULL, NULL);
  EnumWindows(Remember, 0);
  const char* mode = argv[1];
  char* commandLine = strstr(GetCommandLineA(), argv[strcmp(mode, "cancel") == 0 ? 4 : 2]);
  LARGE_INTEGER t0, t1;
  if (strcmp(mode, "window") == 0) {
    QueryPerformanceCounter(&t0);
    HANDLE process = Start(commandLine, job);
    HWND w = WaitForNewWindow(60000);
    QueryPerformanceCounter(&t1);
    if (w) printf("window %.1f\n", Ms(t0, t1));
    TerminateJobObject(job, 1);
    WaitForSingleObject(process, 10000);
    return w ? 0 : 1;
  }
  const char* watch = argv[2];
  const char* file = argv[3];
  HANDLE process = Start(commandLine, job);
  HWND wizard = WaitForNewWindow(60000);
  if (!wizard) return 1;
  const DWORD start = GetTickCount();
  while (GetFileAttributesA(watch) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 120000) {
    HWND next = GetDlgItem(wizard, NEXT_BUTTON);
    if (next && IsWindowEnabled(next)) PostMessageA(next, BM_CLICK, 0, 0);
    Sleep(100);
  }
  EnumWindows(Remember, 0);
  owner = wizard;
  QueryPerformanceCounter(&t0);
  PostMessageA(wizard, WM_CLOSE, 0, 0);
  HWND box = WaitForNewWindow(60000);
  QueryPerformanceCounter(&t1);
  if (!box) return 1;
  printf("cancel %.1f\n", Ms(t0, t1));
  HWND ok = GetDlgItem(box, IDOK);
  if (!ok) ok = GetDlgItem(box, IDYES);
  PostMessageA(ok, BM_CLICK, 0, 0);
  WaitForSingleObject(process, 60000);
  Sleep(1000); /* the launcher ends before the runtime it started */
  TerminateJobObject(job, 1);
  printf("left %d\n", GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES);
  return 0;
}
