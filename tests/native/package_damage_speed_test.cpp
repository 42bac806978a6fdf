// How long the reader takes to reject each named damage case: a figure to watch, printed, not
// a bound a loaded machine could break. Disabled in ordinary runs; run it with
// --gtest_also_run_disabled_tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "package_fixtures.h"

namespace setup::test {
namespace {

constexpr int kRounds = 5;

TEST(PackageDamageSpeed, DISABLED_RejectionTimes) {
  const Bytes good = BuildBytes(GoodPackages().front().project);
  double slowest = 0;
  for (const auto& c : DamageCases()) {
    const Bytes damaged = c.damage(good);
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_FALSE(ReadsCleanly(damaged)) << c.name;
      best =
          std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    slowest = std::max(slowest, best);
    std::printf("reject %-40s %8.3f ms (best of %d)\n", c.name.c_str(), best, kRounds);
  }
  std::printf("slowest rejection: %.3f ms over %zu cases\n", slowest, DamageCases().size());
}

}  // namespace
}  // namespace setup::test
