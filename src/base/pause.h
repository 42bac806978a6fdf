#pragma once
// Waits the given time on the calling thread. On Windows by the system's own wait: the C++
// library's sleep goes through the POSIX thread layer, whose wait on a thread it did not
// create was seen returning at once (the short-installation pauses vanished in the Wine
// suites), while the system's wait cannot.

#include <chrono>

namespace setup {

void Pause(std::chrono::milliseconds duration);

}  // namespace setup
