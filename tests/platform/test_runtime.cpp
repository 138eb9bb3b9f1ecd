// Maths in degrees, the random generator and the process services.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "support/event_log.h"
#include "support/temp_folder.h"

namespace {

// Restores the real random source when a test injected one.
struct InjectedRandom {
  // Installs the source for the whole process. The destructor passes null instead of putting back
  // the previous source, so instances must not be nested: the inner one would switch off the outer
  // one's source as well. That is why each has its own block below.
  explicit InjectedRandom(std::function<double()> f) { SetRandomSourceForTest(std::move(f)); }
  ~InjectedRandom() { SetRandomSourceForTest(nullptr); }
};

TEST(Maths, Degrees) {
  EXPECT_EQ(SinDeg(0), 0);
  EXPECT_EQ(SinDeg(90), 1);
  EXPECT_EQ(SinDeg(180), 0);  // exact at whole quarter turns
  EXPECT_EQ(SinDeg(-90), -1);
  EXPECT_EQ(CosDeg(90), 0);
  EXPECT_EQ(CosDeg(270), 0);
  EXPECT_EQ(CosDeg(-720), 1);
  // The plain floating-point cosine of a quarter turn is about 6e-17, whose sign would be 1. The
  // exact zero keeps a sign test from seeing a direction that is not there.
  EXPECT_EQ(SgnReal(CosDeg(90)), 0);
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
  EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
  EXPECT_NEAR(SinDeg(390), 0.5, 1e-14);
  EXPECT_NEAR(TanDeg(45), 1, 1e-15);
  // The sine-side value comes first; y grows downwards.
  EXPECT_DOUBLE_EQ(ATan2Deg(1, 0), 90);
  EXPECT_DOUBLE_EQ(ATan2Deg(0, -1), 180);
  // Angles beyond a half turn come back negative: -135 here, not 225.
  EXPECT_DOUBLE_EQ(ATan2Deg(-1, -1), -135);
  EXPECT_DOUBLE_EQ(ATan2Deg(1, 1), 45);
  EXPECT_DOUBLE_EQ(ASinDeg(1), 90);
  EXPECT_DOUBLE_EQ(ACosDeg(0), 90);
}

TEST(Maths, SmallHelpers) {
  EXPECT_EQ(SqrtReal(16), 4);
  EXPECT_EQ(CeilReal(1.2), 2);
  EXPECT_EQ(CeilReal(-1.2), -1);
  EXPECT_EQ(FloorReal(-1.2), -2);
  EXPECT_EQ(AbsReal(-2.5), 2.5);
  EXPECT_EQ(AbsInt(-3), 3);
  EXPECT_EQ(AbsInt(INT32_MIN), INT32_MAX);  // no overflow
  EXPECT_EQ(SgnReal(-0.1), -1);
  EXPECT_EQ(SgnReal(0.0), 0);
  EXPECT_EQ(SgnReal(std::nan("")), 0);
  EXPECT_EQ(SgnInt(-7), -1);
  EXPECT_EQ(SgnInt(0), 0);
  EXPECT_EQ(SgnInt(9), 1);
}

TEST(Maths, RealModHasTheSignOfTheDividend) {
  // The quotient is cut towards zero before the remainder is taken: -7 / 3 gives -2, and -7 - (-2
  // * 3) leaves -1. The sign of the divisor has no effect.
  EXPECT_EQ(RealMod(7, 3), 1);
  EXPECT_EQ(RealMod(-7, 3), -1);
  EXPECT_EQ(RealMod(7, -3), 1);
  EXPECT_EQ(RealMod(-7, -3), -1);
  EXPECT_EQ(RealMod(5.5, 2), 1.5);
  EXPECT_EQ(RealMod(-5.5, 2), -1.5);
  // A zero divisor gives 0, where std::fmod would give NaN.
  EXPECT_EQ(RealMod(5, 0), 0);
  EXPECT_EQ(RealMod(-5, 0), 0);
}

TEST(Maths, IntTruncatesAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    int32_t expected;
  };
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so the limits have
  // to be tested before the cast. The values sit on both sides of each limit: 2147483646.9 still
  // truncates, 2147483648.0 is held at INT32_MAX.
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.999, 0},
      {-0.5, 0},
      {2147483646.9, 2147483646},
      {2147483647.0, INT32_MAX},
      {2147483648.0, INT32_MAX},
      {1e300, INT32_MAX},
      {inf, INT32_MAX},
      {-2147483648.5, INT32_MIN},
      {-2147483649.0, INT32_MIN},
      {-inf, INT32_MIN},
      {std::nan(""), 0},
      {-std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Int(c.v), c.expected) << c.v;
}

TEST(Random, SeedGivesTheSameSequence) {
  SeedRandom(1234);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomInt(0, 1000000));
  SeedRandom(1234);
  std::vector<int> again;
  for (int i = 0; i < 20; ++i) again.push_back(RandomInt(0, 1000000));
  EXPECT_EQ(first, again);
  SeedRandom(1235);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(RandomInt(0, 1000000));
  EXPECT_NE(first, other);
}

TEST(Random, RandomIntReachesBothEndsInEitherOrder) {
  SeedRandom(7);
  for (auto [a, b] : {std::pair{3, 5}, std::pair{5, 3}, std::pair{-4, -2}, std::pair{-2, -4}}) {
    std::set<int> seen;
    // The seed is fixed, so the 1000 draws are the same on each run, and they have to hit all
    // three values of the range, both ends included.
    for (int i = 0; i < 1000; ++i) {
      int v = RandomInt(a, b);
      ASSERT_GE(v, std::min(a, b));
      ASSERT_LE(v, std::max(a, b));
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u) << a << "," << b;
  }
  EXPECT_EQ(RandomInt(9, 9), 9);
  // The widest range neither overflows nor leaves it.
  for (int i = 0; i < 100; ++i) {
    // This range holds 2^32 values, a count that does not fit in 32 bits. Every int is a valid
    // result, so there is nothing to compare; the blocks below pin down the two ends.
    int v = RandomInt(INT32_MAX, INT32_MIN);
    (void)v;
  }
  {
    InjectedRandom low([] { return 0.0; });
    EXPECT_EQ(RandomInt(INT32_MAX, INT32_MIN), INT32_MIN);
    EXPECT_EQ(RandomInt(5, 3), 3);
  }
  {
    // The largest double below 1 is 1 - 2^-53. Multiplied by 2^32 values it stays just under 2^32,
    // so the whole part is the last offset, 4294967295, which counted from INT32_MIN is INT32_MAX.
    InjectedRandom high([] { return std::nextafter(1.0, 0.0); });
    EXPECT_EQ(RandomInt(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(RandomInt(5, 3), 5);
  }
}

TEST(Random, RandomRealIsHalfOpen) {
  {
    InjectedRandom zero([] { return 0.0; });
    EXPECT_EQ(RandomReal(2, 5), 2);  // exactly the smaller bound
    EXPECT_EQ(RandomReal(5, 2), 2);
    EXPECT_EQ(RandomReal(-1, -3), -3);
  }
  {
    InjectedRandom top([] { return std::nextafter(1.0, 0.0); });
    EXPECT_LT(RandomReal(2, 5), 5);
    EXPECT_LT(RandomReal(5, 2), 5);
    // Doubles just below 1e17 are 16 apart, so the result has to be a full step of 16 under the
    // bound to count as less.
    EXPECT_LT(RandomReal(0.1, 1e17), 1e17);  // rounding up to the top is held back
  }
  {
    InjectedRandom half([] { return 0.5; });
    EXPECT_EQ(RandomReal(2, 4), 3);
    EXPECT_EQ(RandomReal(3, 3), 3);
  }
  {
    InjectedRandom broken([] { return 7.0; });  // kept inside [0, 1) all the same
    EXPECT_LT(RandomReal(0, 1), 1);
    // With the source held just below 1, the draw gives the last value, 3, instead of running past
    // the range.
    EXPECT_EQ(RandomInt(1, 3), 3);
  }
  SeedRandom(99);
  // Each starts at the opposite end, so the first draw replaces both.
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    double v = RandomReal(0, 1);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // With even draws, the chance that none of 10000 falls under 0.01 is 0.99^10000, about 2e-44.
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
}

TEST(Runtime, PrintLineWritesAndReports) {
  EventLog events;
  testing::internal::CaptureStdout();
  PrintLine("Deleted Use!");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Deleted Use!\n");
  EXPECT_EQ(events, std::vector<std::string>{"print Deleted Use!"});
}

TEST(Runtime, Environment) {
  setenv("ZALVORA_TEST_VAR", "value", 1);
  EXPECT_EQ(GetEnv("ZALVORA_TEST_VAR"), "value");
  unsetenv("ZALVORA_TEST_VAR");
  // An unset variable reads as an empty string, so a caller cannot tell it from one set to
  // nothing.
  EXPECT_EQ(GetEnv("ZALVORA_TEST_VAR"), "");
  CollectGarbage();
}

TEST(Runtime, ShellOpenStartsTheOpenerOnlyForWebAddresses) {
  ASSERT_TRUE(IsHeadless());
  // A stand-in xdg-open first on PATH records what it was given.
  TempFolder t;
  const std::string log = t / "opened.log";
  // The script logs its first argument and its argument count, so one line shows both the address
  // received and whether it was split.
  t.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s\\n' \"$1\" \"$#\" >> '" + log + "'\n");
  ASSERT_EQ(chmod((t / "bin/xdg-open").c_str(), 0755), 0);
  const std::string savedPath = GetEnv("PATH");
  // PATH is replaced, not extended, so no real opener can be found while the test runs. The script
  // still starts because it names /bin/sh in full.
  setenv("PATH", (t / "bin").c_str(), 1);

  EXPECT_FALSE(ShellOpen("https://example.org/headless"));  // never while headless
  SetHeadless(false);
  // Refused here are other schemes, bare paths, an option, an address with no host, and web
  // addresses containing a space, a line break or a semicolon.
  for (const char* bad : {"file:///etc/passwd", "/bin/sh", "-x", "", "http://", "javascript:1",
                          "https://a b", "https://a\nb", "ftp://x", "https://x;rm -rf"})
    EXPECT_FALSE(ShellOpen(bad)) << bad;
  // The result is kept in a variable so that headless mode and PATH are restored before it is
  // checked. A shell would run the $(id) part; the log has to show it unchanged.
  const bool launched = ShellOpen("HTTPS://example.org/a?b=$(id)&c='d'");
  SetHeadless(true);
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(launched);

  // The opener runs on its own; wait for its line (no timing is asserted).
  std::string got;
  // Polls up to 500 times, 10 ms apart, so about five seconds at most. Until the script has
  // written its line, a missing log counts as empty.
  for (int i = 0; i < 500 && got.empty(); ++i) {
    got = t.Read("opened.log");
    if (got == "<missing>") got.clear();
    if (got.empty()) usleep(10000);
  }
  EXPECT_EQ(got, "HTTPS://example.org/a?b=$(id)&c='d'|1\n");  // one argument, no shell
}

TEST(RuntimeDeathTest, ErrorsAndExits) {
  // The threadsafe style runs the test binary again for each death test instead of continuing from
  // a bare fork, which is unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RaiseRuntimeError("Error: crush data!"), testing::ExitedWithCode(255),
              "Error: crush data!");
  EXPECT_EXIT(ExitProgram(3), testing::ExitedWithCode(3), "");
}

}  // namespace
