// The runner tests drive the game from the frame after the logo show. Their
// installations hold no logo list, whose show is 26 blank frames (the
// installation's own logos have tests of their own); the input scripts,
// frame counts and event frames of a test count from the end of the show.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

constexpr int kEmptyLogoShowFrames = 26;

// The input script with each event's frame number moved on by `by`
// (comment and blank lines as they are).
inline std::string ShiftInputFrames(const std::string& script, int by = kEmptyLogoShowFrames) {
  std::istringstream in(script);
  std::string line, out;
  while (std::getline(in, line)) {
    size_t digits = line.find_first_not_of("0123456789");
    if (digits != 0 && !line.empty())
      line = std::to_string(std::atoi(line.c_str()) + by) + line.substr(digits);
    out += line + "\n";
  }
  return out;
}

// The runner's arguments with the frames of "--frames N" and "--shot N=FILE"
// moved on by `by`.
inline std::string ShiftFrameArgs(const std::string& args, int by = kEmptyLogoShowFrames) {
  std::string out = args;
  for (const char* flag : {"--frames ", "--shot "}) {
    const std::string f = flag;
    for (size_t at = out.find(f); at != std::string::npos; at = out.find(f, at + 1)) {
      const size_t start = at + f.size();
      const size_t end = out.find_first_not_of("0123456789", start);
      if (end == start) continue;
      const int n = std::atoi(out.c_str() + start) + by;
      out.replace(start, end - start, std::to_string(n));
    }
  }
  return out;
}

// An event line's frame as the test counts it.
inline int UnshiftedFrame(int frame, int by = kEmptyLogoShowFrames) { return frame - by; }
