// Maths in degrees, the random generator and the process services.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "platform/platform.h"

// ---------------------------------------------------------------------------
// Maths
// ---------------------------------------------------------------------------
namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Whole quarter turns give exact results (cos 90 is 0, not 6e-17), so a sign
// or a truncation taken of them does not depend on rounding.
bool QuarterTurn(double deg, int* quarter) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r != std::floor(r) || std::fmod(r, 90.0) != 0) return false;
  *quarter = static_cast<int>(r / 90.0) % 4;
  return true;
}
}  // namespace

double SinDeg(double deg) {
  static const double kSin[4] = {0, 1, 0, -1};
  int q;
  if (QuarterTurn(deg, &q)) return kSin[q];
  return std::sin(deg * kDegToRad);
}

double CosDeg(double deg) {
  static const double kCos[4] = {1, 0, -1, 0};
  int q;
  if (QuarterTurn(deg, &q)) return kCos[q];
  return std::cos(deg * kDegToRad);
}

double TanDeg(double deg) { return std::tan(deg * kDegToRad); }
double ATan2Deg(double sineSide, double cosineSide) {
  return std::atan2(sineSide, cosineSide) * kRadToDeg;
}
double ASinDeg(double v) { return std::asin(v) * kRadToDeg; }
double ACosDeg(double v) { return std::acos(v) * kRadToDeg; }
double SqrtReal(double v) { return std::sqrt(v); }
double CeilReal(double v) { return std::ceil(v); }
double FloorReal(double v) { return std::floor(v); }
double AbsReal(double v) { return std::fabs(v); }
int AbsInt(int v) { return v == INT32_MIN ? INT32_MAX : (v < 0 ? -v : v); }
int NegInt(int v) { return v == INT32_MIN ? INT32_MAX : -v; }
double SgnReal(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
int SgnInt(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double RealMod(double a, double b) {
  if (b == 0) return 0;
  return std::fmod(a, b);
}

// ---------------------------------------------------------------------------
// Random numbers: splitmix64, our own, so a seed gives the same sequence on
// every machine and library.
// ---------------------------------------------------------------------------
namespace {
uint64_t g_randomState = 0x853C49E6748FEA9BULL;
std::function<double()> g_randomSource;

uint64_t NextRandom() {
  uint64_t z = (g_randomState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// u in [0, 1). An injected source is held to that range as well.
double UnitRandom() {
  if (g_randomSource) {
    double u = g_randomSource();
    if (!(u >= 0)) u = 0;
    if (u >= 1) u = std::nextafter(1.0, 0.0);
    return u;
  }
  return static_cast<double>(NextRandom() >> 11) * 0x1.0p-53;
}
}  // namespace

void SeedRandom(int64_t seed) { g_randomState = static_cast<uint64_t>(seed); }

double RandomReal(double a, double b) {
  double lo = std::fmin(a, b), hi = std::fmax(a, b);
  double v = lo + (hi - lo) * UnitRandom();
  if (v >= hi && hi > lo) v = std::nextafter(hi, lo);  // rounding must not reach the top
  return v;
}

int RandomInt(int a, int b) {
  int64_t lo = std::min(a, b), hi = std::max(a, b);
  int64_t span = hi - lo + 1;
  int64_t k = static_cast<int64_t>(UnitRandom() * static_cast<double>(span));
  if (k >= span) k = span - 1;
  return static_cast<int>(lo + k);
}

void SetRandomSourceForTest(std::function<double()> source) { g_randomSource = std::move(source); }

// ---------------------------------------------------------------------------
// Runtime and process
// ---------------------------------------------------------------------------
// Shared ownership frees an object when its last reference goes, so there is
// nothing left to collect.
void CollectGarbage() {}

void PrintLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  ReportEvent("print " + text);
}

void RaiseRuntimeError(const std::string& text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(-1);
}

void ExitProgram(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

std::string GetEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

namespace {
bool IsWebAddress(const std::string& url) {
  std::string lower = Lower(url);
  size_t rest;
  if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else
    return false;
  if (url.size() <= rest) return false;
  for (unsigned char c : url)
    if (c <= 32 || c == 127) return false;  // no blanks or control characters in an address
  return true;
}

// xdg-open looked up on PATH here, so the child only has to exec it.
std::string FindOnPath(const std::string& program) {
  std::string path = GetEnv("PATH");
  if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
  size_t from = 0;
  while (from <= path.size()) {
    size_t to = path.find(':', from);
    if (to == std::string::npos) to = path.size();
    std::string dir = path.substr(from, to - from);
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + "/" + program;
      struct stat st;
      if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    from = to + 1;
  }
  return "";
}
}  // namespace

// The address goes to xdg-open as one argument, with no shell in between.
// The opener is started through an intermediate child that exits at once, so
// it is never left a zombie of ours; a pipe closed by exec tells whether the
// start itself worked.
bool ShellOpen(const std::string& url) {
  if (IsHeadless() || !IsWebAddress(url)) return false;
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) dup2(devnull, 0);
      char* argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
      execv(opener.c_str(), argv);
      int err = errno;
      ssize_t w = write(fds[1], &err, sizeof err);
      (void)w;
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t got;
  while ((got = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}
