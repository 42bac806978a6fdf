/*
 * Forwards each call to the ole32 export of the same name, found at run time through SystemProc,
 * so the program needs no import of ole32.
 */
#include "base/win_com.h"

#include "base/system_library_win.h"

namespace setup::ole32 {
namespace {

// Fn must match the export's exact signature, WINAPI included: the cast is unchecked, and a wrong
// calling convention corrupts the stack on 32-bit x86.
template <typename Fn>
Fn Proc(const char* name) {
  return SystemProc<Fn>("ole32.dll", name);
}

}  // namespace

HRESULT CoInitialize(LPVOID reserved) {
  // Looked up once, at the first call, as in each wrapper here; a failed lookup is remembered too,
  // so later calls keep returning E_FAIL.
  static const auto call = Proc<HRESULT(WINAPI*)(LPVOID)>("CoInitialize");
  return call ? call(reserved) : E_FAIL;
}

HRESULT CoInitializeEx(LPVOID reserved, DWORD model) {
  static const auto call = Proc<HRESULT(WINAPI*)(LPVOID, DWORD)>("CoInitializeEx");
  return call ? call(reserved, model) : E_FAIL;
}

void CoUninitialize() {
  static const auto call = Proc<void(WINAPI*)()>("CoUninitialize");
  if (call) call();
}

HRESULT OleInitialize(LPVOID reserved) {
  static const auto call = Proc<HRESULT(WINAPI*)(LPVOID)>("OleInitialize");
  return call ? call(reserved) : E_FAIL;
}

void OleUninitialize() {
  static const auto call = Proc<void(WINAPI*)()>("OleUninitialize");
  if (call) call();
}

HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object) {
  static const auto call = Proc<HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*)>("CoCreateInstance");
  // Cleared before the call, so the caller finds null even when ole32 could not be loaded.
  if (object) *object = nullptr;
  return call ? call(classId, outer, context, interfaceId, object) : E_FAIL;
}

void CoTaskMemFree(LPVOID memory) {
  static const auto call = Proc<void(WINAPI*)(LPVOID)>("CoTaskMemFree");
  if (call) call(memory);
}

}  // namespace setup::ole32
