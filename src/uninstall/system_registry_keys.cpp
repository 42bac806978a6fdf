#include "uninstall/system_registry_keys.h"

#include <algorithm>
#include <vector>

#include "base/ascii_case.h"

namespace setup {
namespace {

// Keys of a user's hive and of the machine's (relative to the hive's root) that the system
// and every other program rely on; each ancestor of one is kept as well. Emptying one by
// removing the last value a package put there must not remove it:
constexpr const char* kHiveKeys[] = {
    // the list of installed programs, and where programs are found by name
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths",
    // the programs started at logon
    "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx",
    // the shell's folders, approved extensions and policies
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Policies",
    "Software\\Policies",
    // the fonts lists, which the font removal empties
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts",
    // file types and classes, and the 32-bit view of the machine's software
    "Software\\Classes",
    "Software\\Wow6432Node",
    // the user's environment variables and settings, and the machine's configuration
    "Environment",
    "Control Panel",
    "System\\CurrentControlSet\\Control\\Session Manager\\Environment",
    "System\\CurrentControlSet\\Services",
};

// Keys of the classes (HKCR, or "Software\Classes" of a hive) that many programs share.
constexpr const char* kClassKeys[] = {
    "CLSID",
    "Interface",
    "TypeLib",
    "AppID",
    "*\\shell",
    "*\\shellex\\ContextMenuHandlers",
    "AllFilesystemObjects\\shellex\\ContextMenuHandlers",
    "Directory\\shell",
    "Directory\\shellex\\ContextMenuHandlers",
    "Directory\\Background\\shell",
    "Drive\\shell",
    "Folder\\shell",
    "Folder\\shellex\\ContextMenuHandlers",
};

enum RootCode : int32_t { kClasses = 0, kCurrentUser = 1, kMachine = 2, kUsers = 3, kCurrentConfig = 5 };

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path + "\\") {
    if (c != '\\') {
      part.push_back(c);
    } else if (!part.empty()) {
      parts.push_back(AsciiUpperCase(part));
      part.clear();
    }
  }
  return parts;
}

// `key` is one of `listed` or an ancestor of one.
template <size_t N>
bool IsListedOrAncestor(const std::vector<std::string>& key, const char* const (&listed)[N]) {
  return std::any_of(std::begin(listed), std::end(listed), [&](const char* entry) {
    const std::vector<std::string> parts = Components(entry);
    return key.size() <= parts.size() && std::equal(key.begin(), key.end(), parts.begin());
  });
}

std::vector<std::string> After(const std::vector<std::string>& parts, size_t count) {
  return std::vector<std::string>(parts.begin() + static_cast<std::ptrdiff_t>(std::min(count, parts.size())),
                                  parts.end());
}

bool StartsWith(const std::vector<std::string>& parts, const std::vector<std::string>& prefix) {
  return parts.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), parts.begin());
}

bool IsSystemClassKey(const std::vector<std::string>& key) {
  return key.empty() || IsListedOrAncestor(key, kClassKeys);
}

// A key of a user's hive or of the machine's, relative to the hive's root.
bool IsSystemHiveKey(const std::vector<std::string>& key) {
  if (key.empty() || IsListedOrAncestor(key, kHiveKeys)) return true;
  static const std::vector<std::string> classes = Components("Software\\Classes");
  static const std::vector<std::string> wow = Components("Software\\Wow6432Node");
  if (StartsWith(key, classes)) return IsSystemClassKey(After(key, classes.size()));
  if (StartsWith(key, wow)) {
    std::vector<std::string> native = After(key, wow.size());
    native.insert(native.begin(), "SOFTWARE");
    return IsSystemHiveKey(native);
  }
  return false;
}

bool IsSystemKey(int32_t rootCode, const std::vector<std::string>& key) {
  switch (rootCode) {
    case kClasses:
      return IsSystemClassKey(key);
    case kCurrentUser:
      return IsSystemHiveKey(key);
    case kMachine:
      // Every key at the machine's top (SOFTWARE, SYSTEM, HARDWARE, ...) is the system's.
      return key.size() <= 1 || IsSystemHiveKey(key);
    case kUsers:
      // The first level holds the users' hives.
      return key.size() <= 1 || IsSystemHiveKey(After(key, 1));
    case kCurrentConfig:
      return key.size() <= 1;
    default:
      // Performance and dynamic data hold no keys of a package.
      return true;
  }
}

}  // namespace

bool IsSystemRegistryKey(int32_t rootCode, const std::string& keyPath) {
  return IsSystemKey(rootCode, Components(keyPath));
}

bool IsSystemRegistryKeyName(const std::string& fullName) {
  const std::vector<std::string> parts = Components(fullName);
  if (parts.size() < 2 || parts[0] != "REGISTRY") return true;
  if (parts[1] == "MACHINE") return IsSystemKey(kMachine, After(parts, 2));
  if (parts[1] != "USER" || parts.size() < 3) return true;
  const std::string& hive = parts[2];
  const std::string classesEnd = "_CLASSES";
  if (hive.size() > classesEnd.size() &&
      hive.compare(hive.size() - classesEnd.size(), classesEnd.size(), classesEnd) == 0)
    return IsSystemClassKey(After(parts, 3));
  return IsSystemHiveKey(After(parts, 3));
}

}  // namespace setup
