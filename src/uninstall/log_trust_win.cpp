/*
 * Tells an elevated process whether its log could be changed without administrator rights. A copy
 * of the process token, with the Administrators group no longer granting access, is checked
 * against the security of the log and then of its folder. A failed query or a token that cannot be
 * made counts as open, while a process that is not elevated gets false without a check.
 */
#include "uninstall/log_trust_win.h"

#include <windows.h>
#include <aclapi.h>

#include "base/path_parts.h"
#include "base/process_token_win.h"

namespace setup {
namespace {

// Deleting the file or rewriting its access counts as a change, just like writing its data.
constexpr DWORD kChangesAnObject =
    FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER;
// For a folder: a file added, or one of its entries deleted or renamed.
constexpr DWORD kChangesAFolder = kChangesAnObject | FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;

bool OpenToTokenAt(const std::string& path, HANDLE token, bool isFolder) {
  UniqueLocalMemory descriptor;
  // Owner and group are requested too, because AccessCheck rejects a descriptor that lacks them.
  if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT,
                            OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, nullptr, nullptr, descriptor.Receive()) != ERROR_SUCCESS)
    return true;
  return OpenToToken(descriptor.Get(), token, isFolder);
}

}  // namespace

UniqueHandle NonAdministratorToken() {
  const UniqueHandle own = OwnProcessToken(TOKEN_DUPLICATE | TOKEN_QUERY);
  if (!own) return UniqueHandle();
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                &administrators))
    return UniqueHandle();
  // A deny-only group still matches entries that refuse access, but no longer those that grant it.
  SID_AND_ATTRIBUTES denyOnly{administrators, 0};
  UniqueHandle restricted;
  const BOOL made = CreateRestrictedToken(own.Get(), 0, 1, &denyOnly, 0, nullptr, 0, nullptr, restricted.Receive());
  FreeSid(administrators);
  UniqueHandle impersonation;
  // AccessCheck takes only an impersonation token, and restricting a primary token yields another
  // primary one.
  if (!made || !DuplicateToken(restricted.Get(), SecurityImpersonation, impersonation.Receive())) return UniqueHandle();
  return impersonation;
}

bool OpenToToken(PSECURITY_DESCRIPTOR descriptor, HANDLE token, bool isFolder) {
  GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
  const DWORD rights = isFolder ? kChangesAFolder : kChangesAnObject;
  // Each right alone: a check of all of them at once says only whether all are granted.
  for (DWORD right = 1; right != 0; right <<= 1) {
    if (!(rights & right)) continue;
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = FALSE;
    if (!AccessCheck(descriptor, token, right, &mapping, &privileges, &privilegesSize, &granted, &allowed)) return true;
    if (allowed) return true;
  }
  return false;
}

bool ElevatedWithLogOpenToNonAdministrators(const std::string& logFile) {
  if (!ProcessIsElevated()) return false;
  const UniqueHandle token = NonAdministratorToken();
  if (!token) return true;
  // Rights on the folder are enough to delete the log and put another in its place, even when the
  // file itself is closed to changes.
  return OpenToTokenAt(logFile, token.Get(), false) ||
         OpenToTokenAt(WithoutTrailingBackslash(FolderPart(logFile)), token.Get(), true);
}

}  // namespace setup
