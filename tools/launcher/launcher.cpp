// The launcher at the front of every setup file and uninstaller: it carries the runtime as
// its payload, puts it into a fresh private folder, runs it with the launcher's own path as
// argument 1 (followed by the user's arguments), waits for it, removes it again and passes
// its exit code on.

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/win_dll_search.h"
#include "base/win_handles.h"
#include "startup/end_process_win.h"
#include "startup/exit_code.h"
#include "startup/package_layout.h"

namespace {

using setup::UniqueHandle;

constexpr char kStartFailedText[] = "The setup program could not be started.";
constexpr char kRuntimeName[] = "setuprt.exe";
constexpr DWORD kCopyPiece = 64 * 1024;
constexpr int kFolderAttempts = 100;
constexpr int kDeleteAttempts = 20;
constexpr DWORD kDeleteRetryPause = 100;

[[noreturn]] void Fail(const char* text) {
  MessageBoxA(nullptr, text, setup::kErrorCaption, MB_OK | MB_ICONERROR);
  ExitProcess(static_cast<UINT>(setup::ExitCode::PackageDamaged));
}

std::string OwnPath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

bool ReadAt(HANDLE file, uint64_t offset, void* buffer, DWORD count) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  DWORD read = 0;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && ReadFile(file, buffer, count, &read, nullptr) &&
         read == count;
}

struct PayloadRegion {
  uint64_t offset = 0;
  uint64_t length = 0;
};

// The runtime image named by the trailer, when the trailer and the region are sound.
bool FindPayload(HANDLE file, PayloadRegion& region) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size) || size.QuadPart < static_cast<LONGLONG>(setup::kTrailerSize)) return false;
  const uint64_t trailerStart = static_cast<uint64_t>(size.QuadPart) - setup::kTrailerSize;
  uint8_t bytes[setup::kTrailerSize];
  if (!ReadAt(file, trailerStart, bytes, sizeof(bytes))) return false;
  const setup::PackageTrailer trailer = setup::DecodeTrailer(bytes);
  if (trailer.Marker != setup::kSetupMarker && trailer.Marker != setup::kUninstallMarker) return false;
  region.offset = trailer.PayloadOffset;
  region.length = trailer.PayloadLength;
  if (region.length < 2 || region.offset + region.length > trailerStart) return false;
  char signature[2];
  return ReadAt(file, region.offset, signature, sizeof(signature)) && signature[0] == 'M' && signature[1] == 'Z';
}

// A folder that did not exist before, so nothing planted in the temporary folder can be in it.
std::string CreatePrivateFolder() {
  char temp[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof(temp), temp);
  if (length == 0 || length >= sizeof(temp)) return {};
  std::string base(temp, length);
  if (base.back() != '\\') base += '\\';
  const DWORD seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
  for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
    char name[32];
    wsprintfA(name, "setup-%08lx\\", static_cast<unsigned long>(seed + attempt));
    const std::string folder = base + name;
    if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

bool CopyRegion(HANDLE source, const PayloadRegion& region, HANDLE target) {
  std::string buffer(kCopyPiece, '\0');
  uint64_t left = region.length;
  uint64_t offset = region.offset;
  while (left > 0) {
    const DWORD piece = left < kCopyPiece ? static_cast<DWORD>(left) : kCopyPiece;
    DWORD written = 0;
    if (!ReadAt(source, offset, buffer.data(), piece) || !WriteFile(target, buffer.data(), piece, &written, nullptr) ||
        written != piece) {
      return false;
    }
    offset += piece;
    left -= piece;
  }
  return true;
}

// A half-written runtime is removed again.
bool WriteRuntime(HANDLE source, const PayloadRegion& region, const std::string& path) {
  bool written = false;
  {
    const UniqueHandle target(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    written = target && CopyRegion(source, region, target.Get());
    if (!target) return false;
  }
  if (!written) DeleteFileA(path.c_str());
  return written;
}

// The quoting that the C runtime's argument parser undoes, so the runtime sees each argument
// exactly as the launcher received it.
std::string QuoteArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only in front of a quote.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

void RemoveRuntime(const std::string& folder, const std::string& runtime) {
  // The image can stay locked for a moment after its process ended.
  for (int attempt = 0; attempt < kDeleteAttempts && !DeleteFileA(runtime.c_str()); ++attempt) {
    if (GetFileAttributesA(runtime.c_str()) == INVALID_FILE_ATTRIBUTES) break;
    Sleep(kDeleteRetryPause);
  }
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  const std::string self = OwnPath();
  std::string folder;
  std::string runtime;
  {
    // Closed before the runtime starts, so an uninstaller's file is not held open by us.
    const UniqueHandle own(CreateFileA(self.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    PayloadRegion payload;
    if (self.empty() || !own || !FindPayload(own.Get(), payload)) Fail(setup::kCorruptedSetupText);
    folder = CreatePrivateFolder();
    if (folder.empty()) Fail(kStartFailedText);
    runtime = folder + kRuntimeName;
    if (!WriteRuntime(own.Get(), payload, runtime)) {
      RemoveDirectoryA(folder.c_str());
      Fail(kStartFailedText);
    }
  }

  std::string commandLine = QuoteArgument(runtime) + " " + QuoteArgument(self);
  for (int i = 1; i < argc; ++i) commandLine += " " + QuoteArgument(argv[i]);

  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(runtime.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    RemoveRuntime(folder, runtime);
    Fail(kStartFailedText);
  }
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);
  WaitForSingleObject(process.Get(), INFINITE);
  DWORD exitCode = static_cast<DWORD>(setup::ExitCode::PackageDamaged);
  GetExitCodeProcess(process.Get(), &exitCode);
  RemoveRuntime(folder, runtime);
  return static_cast<int>(exitCode);
}
