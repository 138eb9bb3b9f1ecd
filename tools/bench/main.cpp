// zalvora-bench: the engine's speed figures, kept out of the test suite.
//   zalvora-bench            runs every case
//   zalvora-bench NAME...    runs the named cases
//   zalvora-bench --list     names the cases
//   --size N                 makes the cases that build their own level build
//                            one N times as large (level-load)
// Each figure prints as one line: name, median, 99th percentile, samples.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "platform/platform.h"

std::string BenchBuildDir() {
  const char* dir = std::getenv("ZALVORA_BENCH_BUILD_DIR");
  return dir && *dir ? dir : ZALVORA_BUILD_DIR;
}
int BenchSizeFactor = 1;

std::string BenchSourceDir() { return ZALVORA_SOURCE_DIR; }
std::string BenchHeadlessExe() { return ZALVORA_HEADLESS_EXE; }

BenchTempFolder::BenchTempFolder() {
  char tmpl[] = "/tmp/zalvora-bench-XXXXXX";
  if (mkdtemp(tmpl)) path_ = tmpl;
}
BenchTempFolder::~BenchTempFolder() {
  std::error_code ec;
  // remove_all deletes a symbolic link itself and does not follow it, so build folders linked in
  // by InstallWithoutLogos outlive the scratch folder.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

bool InstallWithoutLogos(const std::string& dir, const std::string& world) {
  for (const char* part : {"world", "lang", "cup"}) {
    const std::string from =
        part == std::string("world") && !world.empty() ? world : BenchBuildDir() + "/" + part;
    if (symlink(from.c_str(), (dir + "/" + part).c_str()) != 0) return false;
  }
  return mkdir((dir + "/logo").c_str(), 0755) == 0;
}

bool RunAndCapture(const std::vector<std::string>& argv, std::string* out) {
  int fds[2];
  if (argv.empty() || pipe(fds) != 0) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(args[0], args.data());
    _exit(127);
  }
  // The parent's own write end must go, or read would never see the end of the output.
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
  close(fds[0]);
  // Waiting comes after the reading: a child blocked on a full pipe would never exit.
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// The nearest-rank percentile of the sorted samples.
double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  // The cast drops the fraction: with 10 samples, 0.99 * 9 = 8.91 picks index 8.
  return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
}

void PrintFigure(const BenchFigure& f) {
  double median = f.median, p99 = f.p99;
  size_t count = f.count;
  // A summarised figure already carries its median, 99th percentile and count; otherwise they come
  // from a sorted copy of the samples.
  if (!f.summarised) {
    std::vector<double> v = f.samples;
    std::sort(v.begin(), v.end());
    median = Percentile(v, 0.5);
    p99 = Percentile(v, 0.99);
    count = v.size();
  }
  std::printf("%-20s median %10.2f %s   p99 %10.2f %s   samples %zu\n", f.name.c_str(), median,
              f.unit.c_str(), p99, f.unit.c_str(), count);
  std::fflush(stdout);
}

const BenchCase* FindCase(const std::string& name) {
  for (const BenchCase& c : BenchCases())
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // As the runner and the tests run the game: dummy drivers and the virtual
  // clock, so no timed wait of the game counts in a figure.
  SetHeadless(true);
  std::vector<const BenchCase*> chosen;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      for (const BenchCase& c : BenchCases()) std::printf("%-14s %s\n", c.name, c.what);
      return 0;
    }
    if (std::strcmp(argv[i], "--size") == 0) {
      BenchSizeFactor = i + 1 < argc ? std::atoi(argv[++i]) : 0;
      if (BenchSizeFactor < 1 || BenchSizeFactor > 64) {
        std::fprintf(stderr, "zalvora-bench: --size takes a whole number from 1 to 64\n");
        return 2;
      }
      continue;
    }
    const BenchCase* c = FindCase(argv[i]);
    if (!c) {
      std::fprintf(stderr, "zalvora-bench: no case \"%s\" (see --list)\n", argv[i]);
      return 2;
    }
    chosen.push_back(c);
  }
  if (chosen.empty())
    for (const BenchCase& c : BenchCases()) chosen.push_back(&c);

  int failed = 0;
  for (const BenchCase* c : chosen) {
    std::vector<BenchFigure> figures;
    if (!c->run(figures)) {
      std::fprintf(stderr, "zalvora-bench: %s could not run\n", c->name);
      ++failed;
      continue;
    }
    for (const BenchFigure& f : figures) PrintFigure(f);
  }
  return failed ? 1 : 0;
}
