/*
 * Leaves the wait to the standard library, which may oversleep.
 */
#include <thread>

#include "base/pause.h"

namespace setup {

void Pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace setup
