#pragma once
// A timer that fires once on the user-interface thread, from the message loop.

#include <windows.h>

#include <functional>

namespace setup::ui {

class OneShotTimer {
 public:
  OneShotTimer() = default;
  ~OneShotTimer() { Stop(); }
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  // The handler runs once, about `milliseconds` from now; a second Start replaces the first.
  void Start(UINT milliseconds, std::function<void()> handler);
  void Stop();

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD);

  UINT_PTR id_ = 0;
  std::function<void()> handler_;
};

}  // namespace setup::ui
