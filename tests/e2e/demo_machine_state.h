#pragma once
// What the demo product's installation puts on the machine besides its files, read back from
// the machine: where each thing went and what it holds. A test that installed the demo itself
// removes these things again.

#include <optional>
#include <string>
#include <vector>

namespace demo_e2e {

struct DemoPlace {
  std::string what;
  std::string where;
  std::optional<std::string> found;  // nothing when it is not there
  std::string expected;
};

// Everything of the demo installed into `installFolder` (without a trailing backslash).
std::vector<DemoPlace> DemoPlaces(const std::string& installFolder);

// The demo's registry keys (its own and its Add/Remove Programs entry), links, group folder and
// font, wherever an installation put them.
void RemoveDemoMachineState();

// Removes it when the test ends, however it ends.
struct DemoMachineStateRemoval {
  ~DemoMachineStateRemoval() { RemoveDemoMachineState(); }
};

}  // namespace demo_e2e
