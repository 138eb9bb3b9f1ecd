// The headless runner: the real game (start-up, the frame loop, every screen
// mode) under SDL's dummy drivers, the software renderer and a virtual clock,
// driven by an input script and observed through shots, a state dump, an
// event log and a benchmark. Tests and the benchmark use it; anyone can.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/runner.h"
#include "core/startup.h"
#include "core/state_dump.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Parses the options and the input script first, then hands control to the game and works only
// through four hooks that the game calls back. main fills gOpt and gScript, sets the hooks,
// applies the events of frame 1 and enters MainInit. After each frame OnFrame keeps times, writes
// the trace and shots, stops at the frame limit or applies the events due before the next frame.
// OnTiming supplies the marks that split a frame into update and draw. WriteOutputs does its work
// once, whichever way the run ends.
struct ScriptEvent {
  int64_t frame = 0;
  std::string verb;
  std::vector<int> args;
  std::string text;
};

struct RunnerOptions {
  std::string install;
  std::string user;
  // Negative means no limit, which is why --frames refuses negative counts; 0 stops at the first
  // frame reported.
  int64_t frames = -1;
  std::string input;
  bool haveSeed = false;
  int64_t seed = 0;
  bool start = false;
  // One frame may have several files, so each --shot adds to a list.
  std::map<int64_t, std::vector<std::string>> shots;
  std::string dump;
  std::string events;
  std::string trace;
  bool bench = false;
  bool memory = false;
};

RunnerOptions gOpt;
// Events with the same frame keep the order in which they were inserted.
std::multimap<int64_t, ScriptEvent> gScript;  // by the frame they take effect before
// Filled by "answer" events and emptied one by one by OnMessageBox, oldest first.
std::deque<int> gAnswers;                     // 1 ok, 0 cancel
FILE* gEventsFile = nullptr;
FILE* gTraceFile = nullptr;
// Keeps a repeated "startup-end" mark from starting play again.
bool gStarted = false;
bool gOutputsWritten = false;

using Clock = std::chrono::steady_clock;
Clock::time_point gLaunch;
Clock::time_point gFrameStart;
Clock::time_point gDrawMark;
// True only between a frame's "draw" mark and the end of OnFrame's timing, so an old mark is not
// used for a later frame.
bool gDrawMarked = false;
std::vector<double> gUpdateUs, gDrawUs, gFrameUs;
// Whole-frame times of the frames played in each area ("level/area"), so a
// route's benchmark can name its busiest place.
std::map<std::string, std::vector<double>> gAreaFrameUs;
std::map<int, std::vector<double>> gLevelFrameUs;  // the same by level
// Negative until measured, and printed as such if the run ends earlier; the same goes for
// gStartupMs.
double gFirstFrameMs = -1;
double gStartupMs = -1;
double gLogoWaitMs = 0;
Clock::time_point gLogoBegin;

double MsSince(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

const char kUsage[] =
    "usage: zalvora-headless [--install DIR] [--user DIR] [--frames N] [--input FILE]\n"
    "                        [--seed N] [--start] [--shot FRAME=FILE.png]...\n"
    "                        [--dump FILE.json] [--events FILE] [--trace FILE] [--bench]\n"
    "                        [--memory]\n";

// Exits with status 2. Its calls come before main registers WriteOutputs, so a bad command line
// leaves no dump behind.
[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr, "zalvora-headless: %s\n%s", why, kUsage);
  std::exit(2);
}

// The whole string must be a number: "12" gives 12, while "12x" and "" return false and leave *out
// alone. Values beyond 64 bits end at the limits of strtoll.
bool ParseInt(const std::string& s, int64_t* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  *out = v;
  return true;
}

void ParseArgs(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves the loop's own index past it, so a value that looks like
    // an option is still read as a value.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(("missing value after " + a).c_str());
      return argv[++i];
    };
    if (a == "--install") {
      gOpt.install = value();
    } else if (a == "--user") {
      gOpt.user = value();
    } else if (a == "--frames") {
      if (!ParseInt(value(), &gOpt.frames) || gOpt.frames < 0) Usage("--frames needs a count");
    } else if (a == "--input") {
      gOpt.input = value();
    } else if (a == "--seed") {
      if (!ParseInt(value(), &gOpt.seed)) Usage("--seed needs a number");
      gOpt.haveSeed = true;
    } else if (a == "--start") {
      gOpt.start = true;
    } else if (a == "--shot") {
      std::string v = value();
      size_t eq = v.find('=');
      int64_t frame = 0;
      // Splits at the first "=", so the file name may hold more of them: "120=a=b.png" is frame
      // 120 and file "a=b.png". An empty name is refused.
      if (eq == std::string::npos || !ParseInt(v.substr(0, eq), &frame) || eq + 1 >= v.size())
        Usage("--shot needs FRAME=FILE.png");
      gOpt.shots[frame].push_back(v.substr(eq + 1));
    } else if (a == "--dump") {
      gOpt.dump = value();
    } else if (a == "--events") {
      gOpt.events = value();
    } else if (a == "--trace") {
      gOpt.trace = value();
    } else if (a == "--bench") {
      gOpt.bench = true;
    } else if (a == "--memory") {
      gOpt.memory = true;
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else {
      Usage(("unknown argument " + a).c_str());
    }
  }
}

// One event a line: FRAME VERB ARGS; "#" starts a comment.
bool LoadInputScript(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    std::fprintf(stderr, "zalvora-headless: cannot read input script %s\n", path.c_str());
    return false;
  }
  char line[4096];
  int lineNo = 0;
  // A bad line clears this but reading goes on, so one run reports the errors of the whole script;
  // main then quits before the game starts.
  bool ok = true;
  while (std::fgets(line, sizeof line, f)) {
    ++lineNo;
    std::string s = line;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    ScriptEvent e;
    // "type" keeps the rest of its line, "#" included.
    size_t p = s.find_first_not_of(" \t");
    if (p == std::string::npos || s[p] == '#') continue;
    size_t q = s.find_first_of(" \t", p);
    if (!ParseInt(s.substr(p, q == std::string::npos ? std::string::npos : q - p), &e.frame)) {
      std::fprintf(stderr, "%s:%d: a line starts with its frame number\n", path.c_str(), lineNo);
      ok = false;
      continue;
    }
    p = q == std::string::npos ? s.size() : s.find_first_not_of(" \t", q);
    // substr throws on a start past the end, so a line with only a frame number gets an empty verb
    // here and is reported as unknown below.
    if (p == std::string::npos) p = s.size();
    q = s.find_first_of(" \t", p);
    e.verb = s.substr(p, q == std::string::npos ? std::string::npos : q - p);
    // Only one separator is dropped after the verb, so typed text keeps further leading spaces: "5
    // type" followed by two spaces and "ab" types a space, then "ab".
    std::string rest = q == std::string::npos ? "" : s.substr(q + 1);
    if (e.verb == "type") {
      e.text = rest;
    } else {
      size_t hash = rest.find('#');
      if (hash != std::string::npos) rest.resize(hash);
      size_t i = 0;
      while (i < rest.size()) {
        size_t b = rest.find_first_not_of(" \t", i);
        if (b == std::string::npos) break;
        size_t en = rest.find_first_of(" \t", b);
        std::string w = rest.substr(b, en == std::string::npos ? std::string::npos : en - b);
        int64_t v = 0;
        // An answer is a word, kept as text, so it does not count among the numbers checked below.
        if (e.verb == "answer") {
          e.text = w;
        } else if (ParseInt(w, &v)) {
          // Within the game's own int: the platform bounds each kind further.
          e.args.push_back(static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
        } else {
          std::fprintf(stderr, "%s:%d: '%s' is not a number\n", path.c_str(), lineNo, w.c_str());
          ok = false;
        }
        i = en == std::string::npos ? rest.size() : en;
      }
    }
    // Counts numbers only: "type" and "answer" carry text and so stand at 0. Apply indexes args
    // unchecked and relies on this check.
    static const std::map<std::string, size_t> kArgCount = {
        {"key-down", 1},   {"key-up", 1},   {"key-tap", 1}, {"mouse-move", 2},
        {"mouse-down", 1}, {"mouse-up", 1}, {"type", 0},    {"close", 0},
        {"suspend", 0},    {"resume", 0},   {"answer", 0},  {"signal", 1}};
    auto it = kArgCount.find(e.verb);
    if (it == kArgCount.end()) {
      std::fprintf(stderr, "%s:%d: unknown verb '%s'\n", path.c_str(), lineNo, e.verb.c_str());
      ok = false;
      continue;
    }
    if (e.args.size() != it->second) {
      std::fprintf(stderr, "%s:%d: '%s' takes %zu number(s)\n", path.c_str(), lineNo,
                   e.verb.c_str(), it->second);
      ok = false;
      continue;
    }
    if (e.verb == "answer" && e.text != "ok" && e.text != "cancel") {
      std::fprintf(stderr, "%s:%d: answer is ok or cancel\n", path.c_str(), lineNo);
      ok = false;
      continue;
    }
    if (e.verb == "signal" && e.args[0] != SIGHUP && e.args[0] != SIGINT && e.args[0] != SIGTERM) {
      std::fprintf(stderr, "%s:%d: signal is %d, %d or %d\n", path.c_str(), lineNo, SIGHUP, SIGINT,
                   SIGTERM);
      ok = false;
      continue;
    }
    // Apply knows no "key-tap", so it becomes two events here: "10 key-tap 32" presses key 32
    // before frame 10 and releases it before frame 11.
    if (e.verb == "key-tap") {
      ScriptEvent up = e;
      up.verb = "key-up";
      up.frame = e.frame + 1;
      e.verb = "key-down";
      gScript.emplace(up.frame, up);
    }
    if (e.verb == "type") {
      // The name entry takes one typed character a frame and ends on Enter:
      // Enter goes down once every character had its frame.
      int64_t enterAt = e.frame + static_cast<int64_t>(e.text.size());
      // For "20 type Bob" the three characters go in before frame 20, Enter goes down before frame
      // 23 and up before frame 24.
      ScriptEvent down;
      down.frame = enterAt;
      down.verb = "key-down";
      down.args = {VK_RETURN};
      gScript.emplace(down.frame, down);
      ScriptEvent up = down;
      up.frame = enterAt + 1;
      up.verb = "key-up";
      gScript.emplace(up.frame, up);
    }
    gScript.emplace(e.frame, e);
  }
  std::fclose(f);
  return ok;
}

void Apply(const ScriptEvent& e) {
  if (e.verb == "key-down") {
    InjectKey(e.args[0], true);
  } else if (e.verb == "key-up") {
    InjectKey(e.args[0], false);
  } else if (e.verb == "mouse-move") {
    InjectMouseMove(e.args[0], e.args[1]);
  } else if (e.verb == "mouse-down") {
    InjectMouseButton(e.args[0], true);
  } else if (e.verb == "mouse-up") {
    InjectMouseButton(e.args[0], false);
  } else if (e.verb == "type") {
    // Read as unsigned, so bytes above 127 do not turn negative.
    for (unsigned char ch : e.text) InjectTypedChar(ch);
  } else if (e.verb == "close") {
    InjectClose();
  } else if (e.verb == "suspend") {
    InjectSuspend(true);
  } else if (e.verb == "resume") {
    InjectSuspend(false);
  } else if (e.verb == "answer") {
    // Only queued here; the event must take effect before the message box it is meant for opens.
    gAnswers.push_back(e.text == "ok" ? 1 : 0);
  } else if (e.verb == "signal") {
    // Delivered to the process as a logout or `kill` would, with the game's
    // own handlers in place (a stopped run otherwise ends at once).
    CatchQuitSignals();
    raise(e.args[0]);
  }
}

// Events that take effect before frame `frame`'s update.
void ApplyScriptUpTo(int64_t frame) {
  // Also takes events whose frame has already passed, so one marked 0 is applied with those of
  // frame 1. The event is erased after Apply, which reads it in place.
  while (!gScript.empty() && gScript.begin()->first <= frame) {
    Apply(gScript.begin()->second);
    gScript.erase(gScript.begin());
  }
}

// Works on a sorted copy and picks the nearest rank without interpolation: of 5 values, 0.5 gives
// index 2 and 0.99 gives lround(3.96) = 4, the largest. No values give 0.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
  return v[std::min(i, v.size() - 1)];
}

// The figures of --bench: each frame's times are kept only when they are
// asked for, so that a long run without it keeps nothing per frame.
void PrintTimings() {
  std::printf("first-frame-ms %.3f\n", gFirstFrameMs);
  std::printf("startup-ms %.3f\n", gStartupMs);
  std::printf("startup-without-logo-wait-ms %.3f\n", gStartupMs - gLogoWaitMs);
  std::printf("update-us median %.1f p99 %.1f\n", Percentile(gUpdateUs, 0.5),
              Percentile(gUpdateUs, 0.99));
  std::printf("draw-us median %.1f p99 %.1f\n", Percentile(gDrawUs, 0.5),
              Percentile(gDrawUs, 0.99));
  std::printf("frame-us median %.1f p99 %.1f\n", Percentile(gFrameUs, 0.5),
              Percentile(gFrameUs, 0.99));
  for (const auto& [level, us] : gLevelFrameUs)
    std::printf("level %d frames %zu frame-us median %.1f p99 %.1f\n", level, us.size(),
                Percentile(us, 0.5), Percentile(us, 0.99));
  for (const auto& [where, us] : gAreaFrameUs)
    std::printf("area %s frames %zu frame-us median %.1f p99 %.1f\n", where.c_str(), us.size(),
                Percentile(us, 0.5), Percentile(us, 0.99));
}

// Reached from the frame limit, from the end of main and from std::exit through atexit; the flag
// makes later calls do nothing.
void WriteOutputs() {
  if (gOutputsWritten) return;
  gOutputsWritten = true;
  if (gEventsFile) std::fflush(gEventsFile);
  if (!gOpt.dump.empty()) {
    std::string json = GameStateToJson();
    // Put "frames" first: the state object starts with "{".
    std::string out = "{\"frames\": " + std::to_string(FrameCount());
    // With 120 frames, {"a": 1} becomes {"frames": 120, "a": 1}. An empty object "{}" has nothing
    // to append after a comma, so it is just closed.
    if (json.size() > 2)
      out += ", " + json.substr(1);
    else
      out += "}";
    out += "\n";
    if (!WriteFileAtomic(gOpt.dump, out.data(), out.size()))
      std::fprintf(stderr, "zalvora-headless: cannot write %s\n", gOpt.dump.c_str());
  }
  if (gOpt.bench || gOpt.memory) {
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("frames %lld\n", static_cast<long long>(FrameCount()));
    if (gOpt.bench) PrintTimings();
    // Linux gives ru_maxrss in KiB, hence the division to MiB.
    std::printf("peak-rss-mib %.1f\n", static_cast<double>(ru.ru_maxrss) / 1024.0);
    std::fflush(stdout);
  }
  if (gEventsFile) std::fclose(gEventsFile);
  // Cleared so that an event reported later during exit is skipped and not written to a closed
  // file.
  gEventsFile = nullptr;
  if (gTraceFile) std::fclose(gTraceFile);
  gTraceFile = nullptr;
}

// One frame's update, draw and whole times, and the whole frame under its
// level and area while a level is played.
void KeepFrameTimes(Clock::time_point now) {
  // Without a draw mark the whole frame counts as update and its draw time is 0. With the mark at
  // 2 ms and the end at 5 ms, the frame gives 2000, 3000 and 5000 us.
  const Clock::time_point drawn = gDrawMarked ? gDrawMark : now;
  gUpdateUs.push_back(MsSince(gFrameStart, drawn) * 1000.0);
  gDrawUs.push_back(MsSince(drawn, now) * 1000.0);
  gFrameUs.push_back(gUpdateUs.back() + gDrawUs.back());
  if (ScreenMode != MODE_GAME) return;
  gAreaFrameUs[std::to_string(Level) + "/" + std::to_string(CurrentArea)].push_back(
      gFrameUs.back());
  gLevelFrameUs[Level].push_back(gFrameUs.back());
}

void OnFrame(int64_t frame) {
  // Read before the trace and shots are written, so that their cost stays out of the frame's time;
  // gFrameStart is set again at the end for the same reason.
  Clock::time_point now = Clock::now();
  if (gFirstFrameMs < 0) gFirstFrameMs = MsSince(gLaunch, now);
  if (gOpt.bench) KeepFrameTimes(now);
  gDrawMarked = false;
  if (gTraceFile)
    std::fprintf(gTraceFile, "%lld %s %d %d %.1f %.1f\n", static_cast<long long>(frame),
                 ScreenMode.c_str(), Level, CurrentArea, HeroX, HeroY);

  auto shot = gOpt.shots.find(frame);
  if (shot != gOpt.shots.end()) {
    for (const std::string& file : shot->second)
      if (!SaveCanvasPng(file))
        std::fprintf(stderr, "zalvora-headless: cannot write %s\n", file.c_str());
  }
  // Checked after the trace and shots, so the last frame still gets both.
  if (gOpt.frames >= 0 && frame >= gOpt.frames) {
    // Stop as if the process were stopped: no save, no shut-down.
    WriteOutputs();
    // _exit runs no atexit handlers and flushes no streams, so both are done by hand first.
    std::fflush(nullptr);
    _exit(0);
  }
  // After frame 7 this applies the events marked 8, ready for that frame's update.
  ApplyScriptUpTo(frame + 1);
  gFrameStart = Clock::now();
}

void OnEvent(const std::string& event) {
  if (gEventsFile)
    std::fprintf(gEventsFile, "%lld %s\n", static_cast<long long>(FrameCount()) + 1, event.c_str());
}

void OnTiming(const char* mark) {
  Clock::time_point now = Clock::now();
  if (std::strcmp(mark, "draw") == 0) {
    gDrawMark = now;
    gDrawMarked = true;
  } else if (std::strcmp(mark, "logo-begin") == 0) {
    gLogoBegin = now;
  } else if (std::strcmp(mark, "logo-end") == 0) {
    // Added up, so several logo waits all come off the start-up time.
    gLogoWaitMs += MsSince(gLogoBegin, now);
  } else if (std::strcmp(mark, "startup-end") == 0) {
    if (gStartupMs < 0) gStartupMs = MsSince(gLaunch, now);
    if (gOpt.start && !gStarted) {
      // Set before the call, so a "startup-end" mark raised inside it cannot start play twice.
      gStarted = true;
      StartPlayFromTitle();
    }
  }
}

// Never waits for a user: the text goes to stderr, and with no answer queued the box is taken as
// ok.
int OnMessageBox(const std::string& text, int) {
  std::fprintf(stderr, "zalvora-headless: message box: %s\n", text.c_str());
  if (gAnswers.empty()) return 1;
  int a = gAnswers.front();
  gAnswers.pop_front();
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so the start-up figures include reading the options and the
  // script.
  gLaunch = Clock::now();
  gFrameStart = gLaunch;
  ParseArgs(argc, argv);
  // Set before MainInit, since the platform code asks for it during start-up; opening the audio,
  // for one, then stays quiet about a missing device.
  SetHeadless(true);
  if (!gOpt.input.empty() && !LoadInputScript(gOpt.input)) return 2;
  if (!gOpt.events.empty()) {
    // The events and trace files, like the input script, are opened before the change of
    // directory, so their relative paths start from the caller's folder.
    gEventsFile = std::fopen(gOpt.events.c_str(), "wb");
    if (!gEventsFile) Usage(("cannot write " + gOpt.events).c_str());
  }
  if (!gOpt.trace.empty()) {
    gTraceFile = std::fopen(gOpt.trace.c_str(), "wb");
    if (!gTraceFile) Usage(("cannot write " + gOpt.trace).c_str());
  }
  // Without --install the game runs from the program's own folder, as the game executable does.
  std::string install = gOpt.install.empty() ? ExecutableDirectory() : gOpt.install;
  if (!ChangeDirectory(install)) Usage(("cannot enter " + install).c_str());
  if (!gOpt.user.empty()) {
    MakeDirectory(gOpt.user);
    UserFolderOverride = gOpt.user;
  }
  if (gOpt.haveSeed) {
    // A flag of its own, so that --seed 0 counts as a fixed seed.
    RandomSeedFixed = true;
    RandomSeedValue = gOpt.seed;
  }
  // The hooks must be in place before MainInit, which runs the game and returns only when it is
  // over.
  Hooks().onFrame = OnFrame;
  Hooks().onEvent = OnEvent;
  Hooks().onTiming = OnTiming;
  Hooks().onMessageBox = OnMessageBox;
  // The game ends through ExitProgram (std::exit) on a quit: write the
  // outputs then as well.
  std::atexit(WriteOutputs);
  // OnFrame applies events only for the frame after the one just done, so those of the first frame
  // have to go in here.
  ApplyScriptUpTo(1);
  MainInit();
  WriteOutputs();
  return 0;
}
