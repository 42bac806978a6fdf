/*
 * Drives a progress line with a clock moved by hand and compares the exact bytes it writes to a
 * string stream. Time and Add calls decide when it draws; its destructor writes last.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "progress_line.h"

namespace setup {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  // The function holds a pointer to this object, so the clock must outlive the line that calls it.
  builder::ProgressLine::Clock Get() {
    return [this] { return now; };
  }
};

TEST(BuilderProgressLine, AppearsAfterASecondAtMostTenTimesASecondAndLeavesNothingBehind) {
  constexpr const char* kLast = "mkpackage: 100.0 MiB of 100.0 MiB, 24.7 MiB/s, 0 s left";
  FakeClock clock;
  std::ostringstream terminal;
  {
    builder::ProgressLine line(terminal, 100u << 20, clock.Get());
    clock.now += 900ms;
    line.Add(10u << 20);
    EXPECT_EQ(terminal.str(), "") << "a build under a second shows nothing";
    clock.now += 100ms;
    line.Add(10u << 20);
    EXPECT_EQ(terminal.str(), "\rmkpackage: 20.0 MiB of 100.0 MiB, 20.0 MiB/s, 4 s left");
    clock.now += 50ms;
    line.Add(1u << 20);
    EXPECT_EQ(terminal.str().find('\r', 1), std::string::npos) << "not redrawn within a tenth of a second";
    clock.now += 3000ms;
    line.Add(79u << 20);
    // 100 MiB after 900 + 100 + 50 + 3000 = 4050 ms gives 24.7 MiB/s.
    EXPECT_TRUE(terminal.str().ends_with(std::string("\r") + kLast)) << terminal.str();
    // Leaves only the destructor's output for the check below.
    terminal.str("");
  }
  EXPECT_EQ(terminal.str(), "\r" + std::string(std::string_view(kLast).size(), ' ') + "\r")
      << "cleared for the final line";
}

}  // namespace
}  // namespace setup
