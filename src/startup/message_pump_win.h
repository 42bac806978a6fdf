#pragma once
// Lets the window messages that are waiting run, so long work keeps the windows painted and
// a close request can arrive in the middle of it.

namespace setup {

void PumpPendingMessages();

}  // namespace setup
