#pragma once
// Owning wrappers for the handles the Windows layer opens: each closes its handle exactly once,
// when it goes out of scope, so no early return leaks one.

#include <windows.h>

#include <utility>

namespace setup {

template <typename Traits>
class UniqueWinHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueWinHandle() = default;
  explicit UniqueWinHandle(Handle handle) : handle_(handle) {}
  ~UniqueWinHandle() { Reset(); }
  UniqueWinHandle(UniqueWinHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueWinHandle& operator=(UniqueWinHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueWinHandle(const UniqueWinHandle&) = delete;
  UniqueWinHandle& operator=(const UniqueWinHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return Traits::IsValid(handle_); }

  Handle Release() { return std::exchange(handle_, Traits::Empty()); }
  void Reset(Handle handle = Traits::Empty()) {
    if (Traits::IsValid(handle_)) Traits::Close(handle_);
    handle_ = handle;
  }
  // For APIs that return the handle through an out parameter (RegOpenKeyExA and the like).
  Handle* Receive() {
    Reset();
    return &handle_;
  }

 private:
  Handle handle_ = Traits::Empty();
};

// Handles for which null means "none", closed by one function of the API.
template <typename HandleType, auto CloseFunction>
struct NullIsEmptyTraits {
  using Handle = HandleType;
  static Handle Empty() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { CloseFunction(h); }
};

// Kernel objects: files, processes, threads. CreateFile signals failure with
// INVALID_HANDLE_VALUE, most others with null, so both count as "no handle".
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Empty() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { CloseHandle(h); }
};
using UniqueHandle = UniqueWinHandle<KernelHandleTraits>;

// FindFirstFileA searches.
struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  static bool IsValid(Handle h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
  static void Close(Handle h) { FindClose(h); }
};
using UniqueFindHandle = UniqueWinHandle<FindHandleTraits>;

// Memory that the system allocated for the caller to LocalFree (descriptors, SID texts).
using UniqueLocalMemory = UniqueWinHandle<NullIsEmptyTraits<HLOCAL, &LocalFree>>;

// Opened or created registry keys; the predefined roots are never wrapped.
using UniqueRegKey = UniqueWinHandle<NullIsEmptyTraits<HKEY, &RegCloseKey>>;

}  // namespace setup
