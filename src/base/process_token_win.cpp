/*
 * Opens the process's own token for querying, once per question, and reads elevation or the user's
 * SID from it; a failure at any step gives false or an empty string.
 */
#include "base/process_token_win.h"

#include <sddl.h>

#include <cstdint>
#include <vector>

namespace setup {

UniqueHandle OwnProcessToken(DWORD access) {
  UniqueHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), access, token.Receive())) return UniqueHandle();
  return token;
}

bool ProcessIsElevated() {
  const UniqueHandle token = OwnProcessToken(TOKEN_QUERY);
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  return token && GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size) &&
         elevation.TokenIsElevated != 0;
}

std::string ProcessUserSid() {
  const UniqueHandle token = OwnProcessToken(TOKEN_QUERY);
  if (!token) return {};
  DWORD size = 0;
  // Called without a buffer this fails by design and only sets size to the bytes needed for
  // TOKEN_USER and the SID it points to; 0 means not even that worked.
  GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  std::vector<uint8_t> buffer(size);
  if (size == 0 || !GetTokenInformation(token.Get(), TokenUser, buffer.data(), size, &size)) return {};
  char* text = nullptr;
  if (!ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) return {};
  // Frees the text on return, after the returned string has been copied from it.
  const UniqueLocalMemory owned(text);
  return text;
}

}  // namespace setup
