// The launcher at the front of every setup file and uninstaller: it carries the runtime,
// compressed, as its payload, decodes and checks it, puts it into a fresh private folder,
// runs it with the launcher's own path as argument 1 (followed by the user's arguments),
// waits for it, removes it again and ends with the exit code the runtime reported: see
// base/launcher_link.h.
//
// It travels inside every setup file and uninstaller, so it stays free of the C++ library:
// fixed buffers with checked appends instead of strings. It imports nothing but kernel32 (and
// the C runtime): user32 is loaded only for a box, so a run that shows none does not pay for
// starting the window system twice, once here and once in the runtime.

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "base/exit_code.h"
#include "base/launcher_link.h"
#include "base/out_of_reach_texts.h"
#include "base/win_dll_search.h"
#include "base/win_handles.h"
#include "base/work_folder_names.h"
#include "launcher_main.h"
#include "package/corrupted_setup.h"
#include "package/package_end.h"
#include "package/package_layout.h"
#include "read_at.h"
#include "runtime_image.h"

namespace {

using setup::UniqueHandle;

constexpr char kStartFailedText[] = "The setup program could not be started.";
constexpr char kRuntimeName[] = "setuprt.exe";
constexpr size_t kPathCapacity = 1024;
constexpr size_t kCommandLineCapacity = 32768;  // what CreateProcess accepts
constexpr int kFolderAttempts = 100;
constexpr int kDeleteAttempts = 20;
constexpr DWORD kDeleteRetryPause = 100;

// Text in a fixed buffer. An append that does not fit fails the text instead of writing past
// the end, so a caller checks one flag after building it.
template <size_t Capacity>
class BoundedText {
 public:
  void Append(const char* text, size_t length) {
    if (failed_ || length >= Capacity - length_) {
      failed_ = true;
      return;
    }
    std::memcpy(text_ + length_, text, length);
    length_ += length;
    text_[length_] = '\0';
  }
  void Append(const char* text) { Append(text, std::strlen(text)); }
  void Append(char c, size_t count = 1) {
    while (count-- > 0) Append(&c, 1);
  }
  void AppendDecimal(unsigned long value) {
    char digits[16];
    size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (count > 0) Append(digits[--count]);
  }
  // Eight hexadecimal digits, leading zeros kept.
  void AppendHex(uint32_t value) {
    for (int shift = 28; shift >= 0; shift -= 4) Append("0123456789abcdef"[(value >> shift) & 0xF]);
  }
  // Keeps the first `length` characters; used to try another name in the same folder.
  void Truncate(size_t length) {
    if (length < length_) text_[length_ = length] = '\0';
  }
  const char* CStr() const { return text_; }
  char* Data() { return text_; }
  size_t Length() const { return length_; }
  bool Ok() const { return !failed_; }

 private:
  char text_[Capacity] = {};
  size_t length_ = 0;
  // All-zero when fresh, so a static instance costs no file space.
  bool failed_ = false;
};

using PathText = BoundedText<kPathCapacity>;
using CommandLineText = BoundedText<kCommandLineCapacity>;

bool EqualsIgnoringCase(const char* text, const char* upper) {
  for (; *upper != '\0'; ++text, ++upper) {
    char c = *text;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != *upper) return false;
  }
  return *text == '\0';
}

// The two options the runtime reads that matter for a run ending in the launcher: "/S" (no
// box) and "/LOG" (the launcher's reason goes into the log). Read once, before anything can
// end the run.
struct Options {
  bool silent = false;
  bool log = false;
  const char* logPath = nullptr;  // "/LOG=path"; null for "/LOG" alone
};

Options& RunOptions() {
  static Options options;
  return options;
}

void ReadOptions(int argc, char** argv) {
  Options& options = RunOptions();
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (EqualsIgnoringCase(argument, "/S")) options.silent = true;
    if (EqualsIgnoringCase(argument, "/LOG")) options = Options{options.silent, true, nullptr};
    char prefix[6] = {};
    lstrcpynA(prefix, argument, sizeof prefix);
    if (EqualsIgnoringCase(prefix, "/LOG="))
      options = Options{options.silent, true, argument[5] != '\0' ? argument + 5 : nullptr};
  }
}

// "/LOG" alone: the setup file's name with ".log", in the temporary folder, as the runtime
// names it.
bool DefaultLogPath(PathText& path) {
  char temp[MAX_PATH + 1];
  char own[MAX_PATH + 1];
  const DWORD tempLength = GetTempPathA(sizeof temp, temp);
  const DWORD ownLength = GetModuleFileNameA(nullptr, own, sizeof own);
  if (tempLength == 0 || tempLength >= sizeof temp || ownLength == 0 || ownLength >= sizeof own) return false;
  path.Append(temp, tempLength);
  if (temp[tempLength - 1] != '\\') path.Append('\\');
  const char* name = own;
  for (const char* c = own; *c != '\0'; ++c)
    if (*c == '\\' || *c == '/' || *c == ':') name = c + 1;
  const char* dot = std::strrchr(name, '.');
  const size_t nameLength = dot && dot != name ? static_cast<size_t>(dot - name) : std::strlen(name);
  path.Append(nameLength > 0 ? name : "setup", nameLength > 0 ? nameLength : 5);
  path.Append(".log");
  return path.Ok();
}

void LogEnd(const char* reason, const char* text, setup::ExitCode code) {
  const Options& options = RunOptions();
  if (!options.log) return;
  static PathText path;
  if (options.logPath)
    path.Append(options.logPath);
  else if (!DefaultLogPath(path))
    return;
  if (!path.Ok()) return;
  const UniqueHandle log(
      CreateFileA(path.CStr(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!log) return;
  static BoundedText<1024> line;
  line.Append(reason);
  line.Append(text);
  line.Append("\r\nexit code ");
  line.AppendDecimal(static_cast<unsigned long>(code));
  line.Append("\r\n");
  if (!line.Ok()) return;
  DWORD written = 0;
  WriteFile(log.Get(), line.CStr(), static_cast<DWORD>(line.Length()), &written, nullptr);
}

// An error box, from user32 loaded by its path in the system folder.
void ShowErrorBox(const char* text) {
  using MessageBoxFn = int(WINAPI*)(HWND, LPCSTR, LPCSTR, UINT);
  static PathText path;
  char system[MAX_PATH];
  const UINT length = GetSystemDirectoryA(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  path.Append(system, length);
  path.Append("\\user32.dll");
  const HMODULE user32 = path.Ok() ? LoadLibraryExA(path.CStr(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH) : nullptr;
  const auto messageBox =
      user32 ? reinterpret_cast<MessageBoxFn>(reinterpret_cast<void*>(GetProcAddress(user32, "MessageBoxA"))) : nullptr;
  if (messageBox) messageBox(nullptr, text, setup::kErrorCaption, MB_OK | MB_ICONERROR);
}

// A run that ends in the launcher: logged when asked, a box unless silent.
[[noreturn]] void End(const char* reason, const char* text, setup::ExitCode code) {
  LogEnd(reason, text, code);
  if (!RunOptions().silent) ShowErrorBox(text);
  ExitProcess(static_cast<UINT>(code));
}

[[noreturn]] void Fail(const char* text) { End("package refused: ", text, setup::ExitCode::PackageDamaged); }

[[noreturn]] void Refuse(const char* text) { End("refused: ", text, setup::ExitCode::CheckRefused); }

// The short (8.3) form of an absolute path, asked through the long-path prefix so that a path
// past MAX_PATH has one too; null when there is none.
const wchar_t* ShortFormOf(const wchar_t* path) {
  static const wchar_t kPrefix[] = L"\\\\?\\";
  constexpr int kPrefixLength = 4;
  static wchar_t prefixed[kPathCapacity + kPrefixLength];
  static wchar_t shortForm[kPathCapacity + kPrefixLength];
  const bool drivePath = path[0] != L'\0' && path[1] == L':' && path[2] == L'\\';
  lstrcpynW(prefixed, drivePath ? kPrefix : L"", kPrefixLength + 1);
  lstrcpynW(prefixed + lstrlenW(prefixed), path, kPathCapacity);
  const DWORD length = GetShortPathNameW(prefixed, shortForm, kPathCapacity + kPrefixLength);
  if (length == 0 || length >= kPathCapacity + kPrefixLength) return nullptr;
  const bool prefixKept = length > kPrefixLength && shortForm[0] == L'\\' && shortForm[1] == L'\\' &&
                          shortForm[2] == L'?' && shortForm[3] == L'\\';
  return prefixKept ? shortForm + kPrefixLength : shortForm;
}

// Appends `form` when the code page spells it within MAX_PATH; false otherwise.
bool AppendIfSpelt(const wchar_t* form, PathText& out) {
  if (!form || lstrlenW(form) >= MAX_PATH) return false;
  char spelt[MAX_PATH * 2];
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, form, -1, spelt, sizeof spelt, nullptr, &lossy);
  if (size <= 0 || lossy) return false;
  out.Append(spelt, static_cast<size_t>(size - 1));
  return out.Ok();
}

// Appends a form of `path` that the ANSI functions can open: the path itself when the code
// page spells it within MAX_PATH, else its short (8.3) name, which is only looked up then
// (it walks every folder of the path). False when neither does.
bool AppendAnsiPath(const wchar_t* path, PathText& out) {
  return AppendIfSpelt(path, out) || AppendIfSpelt(ShortFormOf(path), out);
}

// The temporary folder with its trailing backslash, in a form the ANSI functions can open.
bool ReadTempFolder(PathText& folder) {
  static wchar_t temp[kPathCapacity];
  const DWORD length = GetTempPathW(kPathCapacity, temp);
  if (length == 0 || length >= kPathCapacity || !AppendAnsiPath(temp, folder)) return false;
  if (folder.CStr()[folder.Length() - 1] != '\\') folder.Append('\\');
  return folder.Ok();
}

bool ReadOwnPath(PathText& path) {
  static wchar_t buffer[kPathCapacity];
  const DWORD length = GetModuleFileNameW(nullptr, buffer, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return false;
  return AppendAnsiPath(buffer, path);
}

struct PayloadRegion {
  uint64_t offset = 0;
  uint64_t length = 0;
  bool uninstaller = false;
};

// The payload region named by the trailer, when the trailer and the region are sound.
bool FindPayload(HANDLE file, PayloadRegion& region) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return false;
  const auto readAt = [file](uint64_t offset, uint8_t* buffer, size_t count) {
    return launcher::ReadAt(file, offset, buffer, static_cast<DWORD>(count));
  };
  const auto readTrailer = [&readAt](uint64_t end, setup::PackageTrailer& trailer) {
    uint8_t bytes[setup::kTrailerSize];
    if (end < setup::kTrailerSize || !readAt(end - setup::kTrailerSize, bytes, sizeof(bytes))) return false;
    trailer = setup::DecodeTrailer(bytes);
    return true;
  };
  // A signed setup file: the package lies in front of its certificate table.
  const setup::PackageEnd found = setup::FindPackageEnd(static_cast<uint64_t>(size.QuadPart), readAt);
  if (found.Damaged) return false;
  const uint64_t end = setup::ResolvePackageEnd(found, readTrailer);
  setup::PackageTrailer trailer;
  if (!readTrailer(end, trailer)) return false;
  const uint64_t trailerStart = end - setup::kTrailerSize;
  if (trailer.Marker != setup::kSetupMarker && trailer.Marker != setup::kUninstallMarker) return false;
  region.offset = trailer.PayloadOffset;
  region.length = trailer.PayloadLength;
  region.uninstaller = trailer.Marker == setup::kUninstallMarker;
  return region.offset + region.length <= trailerStart;
}

// The folders of the temporary folder's path that are missing, from the top down; one that
// cannot be made shows when the private folder is created in it.
void CreateMissingFolders(PathText& folder) {
  char* path = folder.Data();
  char* at =
      path[0] == '\\' && path[1] == '\\' ? std::strchr(std::strchr(path + 2, '\\') + 1, '\\') : std::strchr(path, '\\');
  for (; at && at[1] != '\0'; at = std::strchr(at + 1, '\\')) {
    char* next = std::strchr(at + 1, '\\');
    if (!next) break;
    *next = '\0';
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(path, nullptr);
    *next = '\\';
  }
}

// Held open without delete sharing from its creation until the runtime copy goes: a later
// run removes a folder of this naming only when no one holds it (src/base/held_folder_win.h).
// Not inherited, so a program the runtime starts never keeps it.
HANDLE HoldFolder(const char* folder) {
  return CreateFileA(folder, FILE_LIST_DIRECTORY | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A folder that did not exist before, so nothing planted in the temporary folder can be in
// it. `folder` receives its path with a trailing backslash, `hold` the folder's hold.
bool CreatePrivateFolder(PathText& folder, UniqueHandle& hold) {
  if (!ReadTempFolder(folder)) Refuse(setup::kTempFolderOutOfReachText);
  CreateMissingFolders(folder);
  const size_t base = folder.Length();
  const DWORD seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
  for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
    folder.Truncate(base);
    folder.Append(setup::kLauncherFolderPrefix);
    folder.AppendHex(seed + attempt);
    folder.Append('\\');
    if (!folder.Ok()) return false;
    if (CreateDirectoryA(folder.CStr(), nullptr)) {
      hold.Reset(HoldFolder(folder.CStr()));
      // Another run's sweep can take the new, still empty folder before it is held.
      if (hold) return true;
      continue;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) Refuse(setup::kTempFolderFailedText);
  }
  return false;
}

// The quoting that the C runtime's argument parser undoes, so the runtime sees each argument
// exactly as the launcher received it.
void AppendQuoted(CommandLineText& out, const char* argument) {
  if (*argument != '\0' && !std::strpbrk(argument, " \t\n\v\"")) {
    out.Append(argument);
    return;
  }
  out.Append('"');
  size_t backslashes = 0;
  for (const char* c = argument; *c != '\0'; ++c) {
    if (*c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only in front of a quote.
    out.Append('\\', *c == '"' ? backslashes * 2 + 1 : backslashes);
    out.Append(*c);
    backslashes = 0;
  }
  out.Append('\\', backslashes * 2);
  out.Append('"');
}

void RemoveRuntime(const char* folder, const char* runtime, UniqueHandle& hold) {
  hold.Reset();
  // The image can stay locked for a moment after its process ended.
  for (int attempt = 0; attempt < kDeleteAttempts && !DeleteFileA(runtime); ++attempt) {
    if (GetFileAttributesA(runtime) == INVALID_FILE_ATTRIBUTES) break;
    Sleep(kDeleteRetryPause);
  }
  RemoveDirectoryA(folder);
}

// The link the runtime reports through (base/launcher_link.h). The handles are inheritable;
// the reading end of the pipe stays with the launcher only.
struct RuntimeLink {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  HANDLE self = nullptr;
};

bool OpenRuntimeLink(RuntimeLink& link) {
  SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
  if (!CreatePipe(&link.readEnd, &link.writeEnd, &inheritable, 0)) return false;
  SetHandleInformation(link.readEnd, HANDLE_FLAG_INHERIT, 0);
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &link.self, SYNCHRONIZE, TRUE, 0))
    return false;
  BoundedText<48> value;
  value.AppendDecimal(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(link.writeEnd)));
  value.Append(',');
  value.AppendDecimal(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(link.self)));
  return value.Ok() && SetEnvironmentVariableA(setup::kLauncherLinkVariable, value.CStr()) != 0;
}

// What the runtime reported just before its end (or, after a removal, before deleting
// Uninstall.exe); false when it ended without reporting.
bool ReadReport(const RuntimeLink& link, setup::LauncherReport& report) {
  DWORD read = 0;
  return ReadFile(link.readEnd, &report, sizeof(report), &read, nullptr) && read == sizeof(report);
}

// Neither this process nor the runtime keeps the installation folder as its current folder,
// so the removal can delete it.
void LeaveCurrentFolder() {
  PathText temp;
  if (ReadTempFolder(temp)) SetCurrentDirectoryA(temp.CStr());
}

}  // namespace

namespace launcher {

int RunLauncher(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  PathText self;
  PathText folder;
  PathText runtime;
  UniqueHandle folderHold;
  bool uninstaller = false;
  ReadOptions(argc, argv);
  {
    // Closed before the runtime starts, so an uninstaller's file is not held open by us.
    if (!ReadOwnPath(self)) Refuse(setup::kSetupFolderOutOfReachText);
    const UniqueHandle own(CreateFileA(self.CStr(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    PayloadRegion payload;
    launcher::RuntimeImage image;
    if (!own || !FindPayload(own.Get(), payload) || !image.Decode(own.Get(), payload.offset, payload.length))
      Fail(setup::kCorruptedSetupText);
    uninstaller = payload.uninstaller;
    if (!CreatePrivateFolder(folder, folderHold)) Fail(kStartFailedText);
    runtime.Append(folder.CStr());
    runtime.Append(kRuntimeName);
    if (!runtime.Ok() || !image.WriteTo(runtime.CStr())) {
      folderHold.Reset();
      RemoveDirectoryA(folder.CStr());
      // The image was checked already: a read-only or full temporary folder is no damage.
      Refuse(setup::kTempFolderFailedText);
    }
  }

  static CommandLineText commandLine;
  AppendQuoted(commandLine, runtime.CStr());
  commandLine.Append(' ');
  AppendQuoted(commandLine, self.CStr());
  for (int i = 1; i < argc; ++i) {
    commandLine.Append(' ');
    AppendQuoted(commandLine, argv[i]);
  }

  if (uninstaller) LeaveCurrentFolder();
  RuntimeLink link;
  if (!OpenRuntimeLink(link)) {
    RemoveRuntime(folder.CStr(), runtime.CStr(), folderHold);
    Fail(kStartFailedText);
  }
  const UniqueHandle readEnd(link.readEnd);
  UniqueHandle writeEnd(link.writeEnd);
  UniqueHandle ownProcess(link.self);

  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!commandLine.Ok() || !CreateProcessA(runtime.CStr(), commandLine.Data(), nullptr, nullptr, TRUE, 0, nullptr,
                                           nullptr, &startup, &started)) {
    RemoveRuntime(folder.CStr(), runtime.CStr(), folderHold);
    Fail(kStartFailedText);
  }
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);
  // Only the runtime holds the write end now, so its end breaks the pipe.
  writeEnd.Reset();
  ownProcess.Reset();
  SetEnvironmentVariableA(setup::kLauncherLinkVariable, nullptr);
  setup::LauncherReport report;
  const bool reported = ReadReport(link, report);
  // After a removal the runtime outlives this process to delete Uninstall.exe, and removes
  // itself.
  if (reported && report.OutlivesLauncher != 0) return static_cast<int>(report.ExitCode);
  WaitForSingleObject(process.Get(), INFINITE);
  RemoveRuntime(folder.CStr(), runtime.CStr(), folderHold);
  // The process's own exit code proves nothing: a killed process reports what its killer chose.
  return static_cast<int>(reported ? report.ExitCode
                                   : static_cast<uint32_t>(setup::ExitCode::RuntimeEndedUnexpectedly));
}

}  // namespace launcher
