#include "pages_wine.h"

#include <commctrl.h>
#include <winioctl.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "base/path_parts.h"
#include "base/win_handles.h"
#include "file_system.h"

namespace test_support {

using setup::WithoutTrailingBackslash;

namespace {

// Wine's own request to its mount manager, as its configuration tool sends it.
constexpr DWORD kDefineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

// Head of a request whose strings follow in the same buffer. Offsets count from the start of this
// struct, and 0 means that the string is absent. The field order and sizes are the mount
// manager's, so they must not change.
struct UnixDriveRequest {
  ULONG size;
  ULONG type;
  ULONG fsType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  USHORT mountPointOffset;
  USHORT deviceOffset;
  USHORT labelOffset;
};

// Defines the drive, or removes it when unixFolder is empty: the type is then DRIVE_NO_ROOT_DIR
// and no mount point is given.
bool DefineDrive(char letter, const std::string& unixFolder) {
  // The zero fill ends the path and clears the fields not set below. For "/tmp/d" the buffer has
  // 32 + 6 + 1 = 39 bytes and the path starts at offset 32.
  std::vector<char> request(sizeof(UnixDriveRequest) + unixFolder.size() + 1, '\0');
  auto* header = reinterpret_cast<UnixDriveRequest*>(request.data());
  header->size = static_cast<ULONG>(request.size());
  header->type = unixFolder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_FIXED;
  header->letter = static_cast<WCHAR>(letter);
  header->mountPointOffset = unixFolder.empty() ? 0 : sizeof(UnixDriveRequest);
  std::memcpy(request.data() + sizeof(UnixDriveRequest), unixFolder.c_str(), unixFolder.size());
  setup::UniqueHandle manager(CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!manager) return false;
  DWORD returned = 0;
  return DeviceIoControl(manager.Get(), kDefineUnixDrive, request.data(), header->size, nullptr, 0, &returned,
                         nullptr) != FALSE;
}

// Memory inside the process that owns a window. A control reads a pointer in its own address
// space, so a structure of this process would be meaningless to it. If opening or allocating
// fails, the address stays null and Write and Read return false.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, size_t size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_.Reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
    if (process_) address_ = VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteBlock() {
    // Releasing needs size 0 and the process handle, which is still open here because members are
    // destroyed after this body.
    if (address_) VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  // Valid in the other process only: pass it in messages or structures, but do not dereference it
  // here.
  char* Address() const { return static_cast<char*>(address_); }
  bool Write(const void* data, size_t size, size_t offset = 0) const {
    return address_ && WriteProcessMemory(process_.Get(), Address() + offset, data, size, nullptr);
  }
  bool Read(void* data, size_t size, size_t offset = 0) const {
    return address_ && ReadProcessMemory(process_.Get(), Address() + offset, data, size, nullptr);
  }

 private:
  setup::UniqueHandle process_;
  void* address_ = nullptr;
};

// Keeps a hung wizard from blocking the test. On a timeout the result is 0, which callers cannot
// tell from a message that answered 0.
LRESULT SendTimed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &result);
  return static_cast<LRESULT>(result);
}

}  // namespace

std::string UnixOfZPath(const std::string& zPath) {
  // "Z:\tmp\a" becomes "/tmp/a" and "Z:\" becomes "/". Other drives, and "Z:" alone, give an empty
  // string.
  if (zPath.size() < 3 || (zPath[0] != 'Z' && zPath[0] != 'z') || zPath[1] != ':') return {};
  std::string path = zPath.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// An empty folder is caught before DefineDrive, which would take it as an order to remove the
// letter.
WineDrive::WineDrive(char letter, const std::string& unixFolder)
    : letter_(letter), defined_(!unixFolder.empty() && DefineDrive(letter, unixFolder)) {}

WineDrive::~WineDrive() {
  if (defined_) DefineDrive(letter_, {});
}

UnixScript::UnixScript(const std::string& script, const std::string& workFolder) {
  const std::string folder = WithoutTrailingBackslash(workFolder) + "\\";
  static int serial = 0;
  const std::string name = "unix-script-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
  scriptPath_ = folder + name + ".sh";
  statusPath_ = folder + name + ".status";
  const std::string unixScript = UnixPath(scriptPath_), unixStatus = UnixPath(statusPath_);
  if (unixScript.empty() || unixStatus.empty()) return;
  {
    std::ofstream file(scriptPath_, std::ios::binary);
    // The status file appears whole: written aside, then renamed.
    file << "run() {\n"
         << script << "\n}\nrun\necho $? > '" << unixStatus << ".part'\nmv '" << unixStatus << ".part' '" << unixStatus
         << "'\n";
  }
  // The status file tells when the script is done.
  started_ = StartUnixProgram("/bin/sh \"" + unixScript + "\"");
}

// Neither waits for the script nor stops it, so a caller that needs it finished calls Wait first.
UnixScript::~UnixScript() {
  DeleteFileA(scriptPath_.c_str());
  DeleteFileA(statusPath_.c_str());
}

// A status once read is remembered, and after a timeout the call can be repeated to go on waiting.
std::optional<int> UnixScript::Wait(DWORD timeoutMs) {
  if (status_ || !started_) return status_;
  const DWORD start = GetTickCount();
  for (;;) {
    if (const auto text = test_support::ReadFileText(statusPath_)) {
      status_ = std::atoi(text->c_str());
      return status_;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. As the file is tried first, a timeout of 0 still looks once.
    if (GetTickCount() - start >= timeoutMs) return status_;
    Sleep(50);
  }
}

std::optional<int> RunUnixScript(const std::string& script, const std::string& workFolder, DWORD timeoutMs) {
  // The temporary lives until the whole expression is done, so its files are deleted only after
  // Wait has returned.
  return UnixScript(script, workFolder).Wait(timeoutMs);
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A quote cannot be escaped inside single quotes, so the word is closed, an escaped quote added
  // and the word reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

namespace {

// D to Y: A to C are taken by convention, Z is the Unix root.
char UnusedDriveLetter() {
  constexpr int kFirst = 'D', kCount = 'Y' - 'D' + 1;
  const DWORD used = GetLogicalDrives();
  // Process 100 starts at 100 % 22 = 12, the letter P, goes up to Y and then wraps round to D.
  const int start = static_cast<int>(GetCurrentProcessId() % kCount);
  for (int i = 0; i < kCount; ++i) {
    const int letter = kFirst + (start + i) % kCount;
    // Bit 0 of the mask stands for A, so D is bit 3.
    if (!(used & (1u << (letter - 'A')))) return static_cast<char>(letter);
  }
  return 0;
}

}  // namespace

SmallDrive::SmallDrive(const std::string& workFolder, unsigned long long bytes)
    : workFolder_(workFolder),
      mountPoint_(WithoutTrailingBackslash(workFolder) + "\\small-drive"),
      letter_(UnusedDriveLetter()) {
  if (!letter_) return;
  CreateDirectoryA(mountPoint_.c_str(), nullptr);
  const std::string unix = UnixPath(mountPoint_);
  if (unix.empty()) return;
  // A script that timed out gives nullopt, which does not equal 0, so it counts as not mounted.
  mounted_ = RunUnixScript("mount -t tmpfs -o size=" + std::to_string(bytes) + " setuprt-small '" + unix + "'",
                           workFolder_) == 0;
  // The letter is given only after a successful mount; otherwise it would lead to the plain
  // folder, without the size limit.
  if (mounted_) drive_.emplace(letter_, unix);
}

SmallDrive::~SmallDrive() {
  // The order matters: the letter goes first, then the mount, and last the folder, which cannot be
  // removed while something is mounted on it.
  drive_.reset();
  if (mounted_) RunUnixScript("umount '" + UnixPath(mountPoint_) + "'", workFolder_);
  RemoveDirectoryA(mountPoint_.c_str());
}

LRESULT SendWithRemoteData(HWND window, UINT message, WPARAM wParam, std::vector<char>& data, DWORD timeoutMs) {
  RemoteBlock block(window, data.size());
  if (!block.Write(data.data(), data.size())) return 0;
  const LRESULT result = SendTimed(window, message, wParam, reinterpret_cast<LPARAM>(block.Address()), timeoutMs);
  block.Read(data.data(), data.size());
  return result;
}

std::string ListViewItemText(HWND list, int index) {
  char text[MAX_PATH + 1] = {};
  RemoteBlock block(list, sizeof(LVITEMA) + sizeof text);
  LVITEMA item{};
  item.iSubItem = 0;
  // The text buffer lies right behind the structure in the same remote block, so this pointer is
  // an address in the list's process.
  item.pszText = block.Address() + sizeof(LVITEMA);
  item.cchTextMax = sizeof text;
  if (!block.Write(&item, sizeof item) || !block.Write(text, sizeof text, sizeof item)) return {};
  SendTimed(list, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(block.Address()), 5000);
  // Reads one byte less than the buffer holds, so the last local byte stays 0 and the text is
  // always terminated.
  block.Read(text, sizeof text - 1, sizeof item);
  return text;
}

void ListViewSelect(HWND list, int index) {
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  std::vector<char> data(sizeof item);
  std::memcpy(data.data(), &item, sizeof item);
  // Index -1 addresses all items: with the mask set and the state zero, this clears any earlier
  // selection, so that one item at most is selected afterwards.
  SendWithRemoteData(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), data);
  if (index < 0) return;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  std::memcpy(data.data(), &item, sizeof item);
  SendWithRemoteData(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), data);
}

void ListViewClick(HWND list, int index) {
  RECT bounds{};
  // The rectangle serves both ways: left tells the list which part is wanted, and the answer
  // overwrites it.
  bounds.left = LVIR_LABEL;
  std::vector<char> data(sizeof bounds);
  std::memcpy(data.data(), &bounds, sizeof bounds);
  SendWithRemoteData(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), data);
  std::memcpy(&bounds, data.data(), sizeof bounds);
  // Both the rectangle and the mouse messages use client coordinates. Edges 10 and 110, 40 and 56
  // give the point (60, 48).
  const LPARAM point = MAKELPARAM((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
  // Posted as a pair, so the release is already queued if the list waits for it while handling the
  // press. The call returns before either is handled, so callers poll for the effect.
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(list, WM_LBUTTONUP, 0, point);
}

std::string TreeViewSelectedText(HWND tree) {
  // The item handle has meaning only in the tree's process; here it is just passed back in the
  // structure below.
  const auto selected = static_cast<LPARAM>(SendTimed(tree, TVM_GETNEXTITEM, TVGN_CARET, 0, 5000));
  if (!selected) return {};
  char text[MAX_PATH + 1] = {};
  RemoteBlock block(tree, sizeof(TVITEMA) + sizeof text);
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = reinterpret_cast<HTREEITEM>(selected);
  item.pszText = block.Address() + sizeof(TVITEMA);
  item.cchTextMax = sizeof text;
  if (!block.Write(&item, sizeof item) || !block.Write(text, sizeof text, sizeof item)) return {};
  SendTimed(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.Address()), 5000);
  block.Read(text, sizeof text - 1, sizeof item);
  return text;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  // A file that cannot be read gives no lines, the same as an empty one.
  const auto text = test_support::ReadFileText(path);
  if (!text) return lines;
  std::istringstream stream(*text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
    fields.push_back(line.substr(start, bar - start));
  // The rest after the last bar is always added, so "a||b" gives three fields, the middle one
  // empty, and an empty line gives one empty field.
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace test_support
