// routes: the demo world played as the whole-world test plays it (a first
// start, then each level's route in its own run on one user folder), every
// run timed by the runner's --bench: the whole frame of each level, the
// busiest area of each, and the peak memory; then the start-up to the title
// with the installation's own logo show.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench.h"
#include "support/route.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// The first frame of each event line "FRAME EVENT" in the events file.
std::map<std::string, int> FirstEvents(const std::string& path) {
  std::map<std::string, int> first;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t blank = line.find(' ');
    if (blank != std::string::npos) first.emplace(line.substr(blank + 1), std::atoi(line.c_str()));
  }
  return first;
}

// Runs one route; false when the runner fails or the route does not show
// its events by their frames (a figure of a route gone astray would time
// some other play).
bool RunRoute(const std::string& install, const std::string& user, const std::string& events,
              const Route& r, RunFigures* out) {
  std::string text;
  if (!RunAndCapture(
          {BenchHeadlessExe(), "--install", install, "--user", user, "--start", "--seed", "1",
           "--input", r.file, "--frames", std::to_string(r.frames), "--events", events, "--bench"},
          &text))
    return false;
  *out = ParseBench(text, r.level);
  const std::map<std::string, int> seen = FirstEvents(events);
  for (const RouteCheck& c : r.checks) {
    auto at = seen.find(c.event);
    if (at == seen.end() || at->second > c.by) {
      std::fprintf(stderr, "routes: %s:%d: \"%s\" not seen by frame %d\n", r.file.c_str(), c.line,
                   c.event.c_str(), c.by);
      return false;
    }
  }
  return out->frames > 0;
}

BenchFigure Summarised(const std::string& name, const std::string& unit, double median, double p99,
                       size_t count) {
  BenchFigure f{name, unit, {}, true};
  f.median = median;
  f.p99 = p99;
  f.count = count;
  return f;
}

}  // namespace

// The runner's --bench lines: "frame-us median M p99 P", "area L/A frames N
// frame-us median M p99 P", "peak-rss-mib R", ...
RunFigures ParseBench(const std::string& text, int level) {
  RunFigures f;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream w(line);
    std::string key, word;
    w >> key;
    if (key == "frames") {
      w >> f.frames;
    } else if (key == "frame-us") {
      w >> word >> f.frameMedian >> word >> f.frameP99;
    } else if (key == "peak-rss-mib") {
      w >> f.peakRssMib;
    } else if (key == "startup-ms") {
      w >> f.startupMs;
    } else if (key == "startup-without-logo-wait-ms") {
      w >> f.startupWithoutLogosMs;
    } else if (key == "level") {
      int l = 0;
      size_t n = 0;
      double median = 0, p99 = 0;
      w >> l >> word >> n >> word >> word >> median >> word >> p99;
      if (l == level) {
        f.playMedian = median;
        f.playP99 = p99;
        f.playFrames = n;
      }
    } else if (key == "area") {
      std::string where;
      size_t n = 0;
      double median = 0, p99 = 0;
      w >> where >> word >> n >> word >> word >> median >> word >> p99;
      // Only the route's own level; an area crossed in a few frames says
      // little about its cost.
      const bool own = std::atoi(where.c_str()) == level;
      if (own && n >= 60 && median > f.busiestMedian) {
        f.busiestArea = where;
        f.busiestMedian = median;
        f.busiestP99 = p99;
        f.busiestFrames = n;
      }
    }
  }
  return f;
}

bool Routes(std::vector<BenchFigure>& out) {
  BenchTempFolder user, install, work;
  if (!InstallWithoutLogos(install.Path())) {
    std::fprintf(stderr, "routes: cannot lay out the installation\n");
    return false;
  }
  RunFigures first;
  Route firstStart;
  firstStart.file = work.Path() + "/first.input";
  firstStart.frames = kFirstStartFrames;
  const std::string events = work.Path() + "/events.txt";
  if (!WriteText(firstStart.file, kFirstStartInput) ||
      !RunRoute(install.Path(), user.Path(), events, firstStart, &first)) {
    std::fprintf(stderr, "routes: the first start failed\n");
    return false;
  }
  double peak = first.peakRssMib;
  for (const char* name : kWorldOrder) {
    const Route r = ReadRoute(BenchSourceDir() + "/tests/routes/" + name + ".input");
    RunFigures f;
    if (!r.errors.empty() || !RunRoute(install.Path(), user.Path(), events, r, &f)) {
      std::fprintf(stderr, "routes: route %s failed %s\n", name, r.errors.c_str());
      return false;
    }
    const std::string label = std::string("route ") + name;
    out.push_back(Summarised(label + " frame", "us", f.frameMedian, f.frameP99, f.frames));
    out.push_back(Summarised(label + " in play", "us", f.playMedian, f.playP99, f.playFrames));
    if (!f.busiestArea.empty())
      out.push_back(Summarised(label + " busiest " + f.busiestArea, "us", f.busiestMedian,
                               f.busiestP99, f.busiestFrames));
    if (f.peakRssMib > peak) peak = f.peakRssMib;
  }
  out.push_back(Summarised("routes peak-rss", "MiB", peak, peak, 1));

  // The start-up to the title, with the installation's own logo show (the
  // logo list's timing, its wait, is given apart).
  const std::string none = work.Path() + "/none.input";
  std::string text;
  if (!WriteText(none, "") ||
      !RunAndCapture({BenchHeadlessExe(), "--install", BenchBuildDir(), "--user", user.Path(),
                      "--input", none, "--frames", "800", "--bench"},
                     &text)) {
    std::fprintf(stderr, "routes: the start-up run failed\n");
    return false;
  }
  const RunFigures startup = ParseBench(text, 0);
  out.push_back(Summarised("startup to title", "ms", startup.startupMs, startup.startupMs, 1));
  out.push_back(Summarised("startup less logos", "ms", startup.startupWithoutLogosMs,
                           startup.startupWithoutLogosMs, 1));
  return true;
}
