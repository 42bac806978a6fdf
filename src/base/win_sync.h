#pragma once
// A lock and a condition variable of the system's own (slim reader/writer lock, condition
// variable), for use with std::unique_lock. Waking a thread through them costs no round trip
// to another process, which the C++ library's versions make under Wine.

#include <windows.h>

#include <mutex>

namespace setup {

class SlimLock {
 public:
  SlimLock() = default;
  SlimLock(const SlimLock&) = delete;
  SlimLock& operator=(const SlimLock&) = delete;
  void lock() { AcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }
  PSRWLOCK Native() { return &lock_; }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
};

class ConditionVariable {
 public:
  ConditionVariable() = default;
  ConditionVariable(const ConditionVariable&) = delete;
  ConditionVariable& operator=(const ConditionVariable&) = delete;
  // Waits until woken (or spuriously), at most `milliseconds`, with `lock` released meanwhile.
  void Wait(std::unique_lock<SlimLock>& lock, DWORD milliseconds = INFINITE) {
    SleepConditionVariableSRW(&variable_, lock.mutex()->Native(), milliseconds, 0);
  }
  void NotifyOne() { WakeConditionVariable(&variable_); }
  void NotifyAll() { WakeAllConditionVariable(&variable_); }

 private:
  CONDITION_VARIABLE variable_ = CONDITION_VARIABLE_INIT;
};

}  // namespace setup
