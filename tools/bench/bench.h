// The benchmark program's cases: each names itself, runs once and hands back
// its samples (one per timed run), which main prints with their median and
// 99th percentile. A case that cannot run reports why and gives no samples.
#pragma once

#include <string>
#include <vector>

struct BenchFigure {
  std::string name;  // "level-load", "runner-frame-draw", ...
  std::string unit;  // "ms" or "us"
  std::vector<double> samples;
  // A figure measured by another program comes with its own statistics.
  bool summarised = false;
  double median = 0, p99 = 0;
  size_t count = 0;
};

struct BenchCase {
  const char* name;
  const char* what;  // one line for --list
  // Appends its figures; returns false (with a message on stderr) when the
  // case could not run.
  bool (*run)(std::vector<BenchFigure>& out);
};

// --size: how many times as large a case makes the level it builds itself.
extern int BenchSizeFactor;

// The figures of one run of the runner under --bench (routes.cpp).
struct RunFigures {
  double frameMedian = 0, frameP99 = 0, peakRssMib = 0;
  double playMedian = 0, playP99 = 0;  // the frames in play in the route's own level
  size_t playFrames = 0;
  double startupMs = 0, startupWithoutLogosMs = 0;
  size_t frames = 0;
  std::string busiestArea;
  double busiestMedian = -1, busiestP99 = 0;
  size_t busiestFrames = 0;
};

// Read from its --bench lines; the busiest area is the costliest of those
// in level `level` that were played for 60 frames or more.
RunFigures ParseBench(const std::string& text, int level);

// The routes case (routes.cpp).
bool Routes(std::vector<BenchFigure>& out);

// Every case, in the order they run by default.
const std::vector<BenchCase>& BenchCases();

// Where the built installation, the source tree and the runner are.
std::string BenchBuildDir();
std::string BenchSourceDir();
std::string BenchHeadlessExe();

// A fresh folder under /tmp, removed with what it holds when it goes.
class BenchTempFolder {
 public:
  BenchTempFolder();
  ~BenchTempFolder();
  BenchTempFolder(const BenchTempFolder&) = delete;
  BenchTempFolder& operator=(const BenchTempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Lays the built installation out in dir (linked) with an empty logo list:
// its show is then kEmptyLogoShowFrames blank frames, and input scripts
// count from its end. A world folder given takes the built one's place.
bool InstallWithoutLogos(const std::string& dir, const std::string& world = "");

// Runs a program (no shell) and returns its standard output; false when it
// could not be started or did not exit with 0.
bool RunAndCapture(const std::vector<std::string>& argv, std::string* out);
