/*
 * Pairs a launcher image with the compressed runtime: the overload without arguments reads the
 * built launcher and passes it to the other, which copies its static payload.
 */
#include "setup_front.h"

#include <utility>

#include "process_helpers.h"
#include "runtime_payload_writer.h"

namespace test_support {

setup::builder::LauncherFront SetupFront() { return SetupFront(ProgramImage(LAUNCHER_EXE)); }

setup::builder::LauncherFront SetupFront(std::vector<uint8_t> launcherImage) {
  static const std::vector<uint8_t> payload = setup::builder::CompressedRuntimePayload(ProgramImage(SETUPRT_EXE));
  return setup::builder::LauncherFront{std::move(launcherImage), payload};
}

}  // namespace test_support
