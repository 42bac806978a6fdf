#include "runtime/administrator_win.h"

#include <vector>

#include "base/win_handles.h"

namespace setup {

namespace {

// SID_IDENTIFIER_AUTHORITY NT authority, sub-authorities 32 (built-in) and 544 (administrators).
struct AdministratorsSid {
  AdministratorsSid() {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                             &sid);
  }
  ~AdministratorsSid() {
    if (sid) FreeSid(sid);
  }
  AdministratorsSid(const AdministratorsSid&) = delete;
  AdministratorsSid& operator=(const AdministratorsSid&) = delete;
  PSID sid = nullptr;
};

}  // namespace

bool TokenActsAsAdministrator(HANDLE token) {
  DWORD size = 0;
  // Called without a buffer only to learn the size needed, so its failure is expected.
  GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
  if (size == 0) return false;
  // The whole list, however many groups the user is in.
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)) return false;
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
  const AdministratorsSid administrators;
  if (!administrators.sid) return false;
  for (DWORD i = 0; i < groups->GroupCount; ++i) {
    const SID_AND_ATTRIBUTES& group = groups->Groups[i];
    if (!EqualSid(group.Sid, administrators.sid)) continue;
    return (group.Attributes & SE_GROUP_ENABLED) && !(group.Attributes & SE_GROUP_USE_FOR_DENY_ONLY);
  }
  return false;
}

bool IsAdministrator() {
  UniqueHandle token;
  // TRUE opens the token with the process's own rights, not those of a user the thread
  // impersonates.
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Receive())) {
    // Only a thread without a token falls back to the process; another error answers false.
    if (GetLastError() != ERROR_NO_TOKEN || !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive()))
      return false;
  }
  return TokenActsAsAdministrator(token.Get());
}

}  // namespace setup
