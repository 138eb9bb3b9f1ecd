// The headless runner over a long run: what it keeps for itself does not
// grow with the frames, so a soak's peak memory shows the game's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "frontend/runner_fixture.h"

namespace {

// The peak resident memory (MiB) of a run of `frames` frames idling in
// level 1, as --memory reports it.
double PeakAfter(RunnerUser& r, int frames) {
  r.stdoutFile = r.work / "memory.txt";
  EXPECT_EQ(r.Run("", "--start --memory --frames " + std::to_string(frames)), 0);
  const std::string out = r.work.Read("memory.txt");
  EXPECT_NE(out.find("frames " + std::to_string(frames + r.shift)), std::string::npos) << out;
  const size_t at = out.find("peak-rss-mib ");
  EXPECT_NE(at, std::string::npos) << out;
  return at == std::string::npos ? 0 : std::atof(out.c_str() + at + 13);
}

// The sanitizer build's allocator holds freed memory back for a while (its
// quarantine): no growth of the runner's own, so it is turned off for the
// runs measured here, and the variable put back after.
class NoQuarantineForChildren {
 public:
  NoQuarantineForChildren() {
    if (const char* v = std::getenv("ASAN_OPTIONS")) old_ = v;
    const std::string add = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
    setenv("ASAN_OPTIONS", (old_ ? *old_ + ":" + add : add).c_str(), 1);
  }
  ~NoQuarantineForChildren() {
    if (old_)
      setenv("ASAN_OPTIONS", old_->c_str(), 1);
    else
      unsetenv("ASAN_OPTIONS");
  }
  NoQuarantineForChildren(const NoQuarantineForChildren&) = delete;
  NoQuarantineForChildren& operator=(const NoQuarantineForChildren&) = delete;

 private:
  std::optional<std::string> old_;
};

// Nine times the frames: keeping 24 bytes a frame would add a megabyte and
// more (and the vectors' growth more again).
TEST(RunnerMemory, PeakMemoryStaysFlatOverTheFramesWithoutTheBench) {
  NoQuarantineForChildren sanitizerQuarantineOff;
  RunnerUser r{0};
  const double shortRun = PeakAfter(r, 5000);
  const double longRun = PeakAfter(r, 45000);
  EXPECT_GT(shortRun, 1.0);
  EXPECT_LT(longRun - shortRun, 0.6)
      << shortRun << " MiB after 5000 frames, " << longRun << " MiB after 45000";
}

}  // namespace
