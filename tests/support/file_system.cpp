#include "file_system.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace test_support {

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

namespace {

std::wstring Widened(const std::string& text, UINT codePage) {
  const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

constexpr DWORD kRemovalBoundMs = 20000;

}  // namespace

std::string UnixPath(const std::string& windowsPath) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  char* unix = toUnix(Widened(windowsPath, CP_ACP).c_str());
  if (!unix) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

bool StartUnixProgram(const std::string& commandLine) {
  // Wine hands the command line to the Unix program as UTF-8 arguments.
  std::wstring wide = Widened(commandLine, CP_UTF8);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // For a Unix program Wine's CreateProcess succeeds without setting the process and thread
  // handles it returns: they hold whatever its stack held. They are left alone, because
  // closing one closes whichever handle of this process has that number (the registry's
  // current-user root, the console's output), which made later tests fail or print nothing.
  return CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started) !=
         FALSE;
}

// Done by rm on the Unix side: through Wine's Win32 calls a symbolic link to a folder cannot be
// removed, deleting a link to a file deletes the file it points to, and a link whose target is
// gone cannot be seen at all. rm removes links as links and stays on the folder's file system
// (a drive mounted inside is left alone).
bool RemoveTree(const std::string& path) {
  std::string target = path;
  while (!target.empty() && (target.back() == '\\' || target.back() == '/')) target.pop_back();
  // A plain absolute path with at least one folder below the drive root.
  if (target.size() < 4 || target[1] != ':' || target[2] != '\\') return false;
  const auto exists = [&target] { return GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES; };
  // Nothing to wait for: a late rm must not remove what a caller creates there next.
  if (!exists()) return true;
  const std::string unix = UnixPath(target);
  if (unix.size() < 2 || unix[0] != '/') return false;
  // The folder's end is the signal that rm is done (it removes it last).
  if (!StartUnixProgram("/bin/rm -rf --one-file-system -- \"" + unix + "\"")) return false;
  const DWORD begin = GetTickCount();
  while (exists()) {
    if (GetTickCount() - begin >= kRemovalBoundMs) return false;
    Sleep(5);
  }
  return true;
}

std::string TempFolder() {
  char buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof(buffer), buffer);
  std::string path(buffer, length);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

}  // namespace test_support
