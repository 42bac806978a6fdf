#include "ui/toolkit/timer.h"

#include <map>

#include "ui/toolkit/system_callback.h"

namespace setup::ui {

namespace {

std::map<UINT_PTR, OneShotTimer*>& RunningTimers() {
  static std::map<UINT_PTR, OneShotTimer*> timers;
  return timers;
}

}  // namespace

void OneShotTimer::Start(UINT milliseconds, std::function<void()> handler) {
  Stop();
  handler_ = std::move(handler);
  id_ = SetTimer(nullptr, 0, milliseconds, &OneShotTimer::Fire);
  if (id_) RunningTimers()[id_] = this;
}

void OneShotTimer::Stop() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  RunningTimers().erase(id_);
  id_ = 0;
}

void CALLBACK OneShotTimer::Fire(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = RunningTimers().find(id);
  if (found == RunningTimers().end()) return;
  OneShotTimer* timer = found->second;
  // Stopped before the handler runs: the handler may show a modal box whose loop would
  // otherwise let the timer fire again.
  timer->Stop();
  auto handler = std::move(timer->handler_);
  if (handler) CallFromSystem([&] { return (handler(), true); }, false);
}

}  // namespace setup::ui
