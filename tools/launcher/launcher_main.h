#pragma once

namespace launcher {

// The whole run of the launcher, from its arguments to its exit code.
int RunLauncher(int argc, char** argv);

}  // namespace launcher
