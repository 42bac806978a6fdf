#pragma once
// COM and OLE for the operations that need them (shell links, the folder browser): the
// apartment or OLE for the duration of one operation, an owning interface pointer and memory
// the shell hands over. ole32 is loaded at the first call: a run that needs none of them never
// maps it, nor the COM libraries it brings (about 2 MB).

#include <windows.h>
#include <objbase.h>
#include <ole2.h>

#include <utility>

#include "base/win_handles.h"

namespace setup {

// ole32's functions of those names; each fails (E_FAIL, or does nothing) when ole32 cannot be loaded.
namespace ole32 {
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
void CoUninitialize();
HRESULT OleInitialize(LPVOID reserved);
void OleUninitialize();
HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object);
void CoTaskMemFree(LPVOID memory);
}  // namespace ole32

// The multithreaded apartment, for objects that live in any apartment: joining it makes no
// window, where the single-threaded one makes a hidden one that connects the process to the
// display.
inline HRESULT JoinMultithreadedApartment(LPVOID reserved) {
  return ole32::CoInitializeEx(reserved, COINIT_MULTITHREADED);
}

// The thread joined to COM's single-threaded apartment (CoInitialize), to the multithreaded
// one or to OLE (OleInitialize, which the folder browser's dialog needs) for the object's
// lifetime; left again only if joining succeeded (S_FALSE, "already joined", also needs the
// matching leave).
template <auto Join, auto Leave>
class ThreadJoin {
 public:
  ThreadJoin() : result_(Join(nullptr)) {}
  ~ThreadJoin() {
    if (SUCCEEDED(result_)) Leave();
  }
  ThreadJoin(const ThreadJoin&) = delete;
  ThreadJoin& operator=(const ThreadJoin&) = delete;
  bool Joined() const { return SUCCEEDED(result_); }

 private:
  HRESULT result_;
};
using ComApartment = ThreadJoin<&ole32::CoInitialize, &ole32::CoUninitialize>;
using MultithreadedComApartment = ThreadJoin<&JoinMultithreadedApartment, &ole32::CoUninitialize>;
using OleSession = ThreadJoin<&ole32::OleInitialize, &ole32::OleUninitialize>;

// Memory the shell allocates for the caller (item ID lists and the like).
template <typename Pointer>
using UniqueCoTaskMemory = UniqueWinHandle<NullIsEmptyTraits<Pointer, &ole32::CoTaskMemFree>>;

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  void Reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }
  // For ole32::CoCreateInstance and QueryInterface.
  void** Receive() {
    Reset();
    return reinterpret_cast<void**>(&pointer_);
  }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace setup
