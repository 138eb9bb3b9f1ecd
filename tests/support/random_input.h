// A seeded stream of random player input as a headless-runner input script:
// the bound keys, Space, Enter and Esc, pointer moves and clicks. It never
// closes the window nor answers a question with Y, so a run goes on playing;
// without the pause key (Esc) it also never reaches the menus' exit rows.
#pragma once

#include <random>
#include <string>

inline std::string RandomInputScript(unsigned seed, int fromFrame, int toFrame,
                                     bool pauseKey = true) {
  static const int kKeys[] = {37, 38, 39, 40, 32, 13, 37, 39, 39, 27};
  const unsigned keyCount = sizeof kKeys / sizeof kKeys[0] - (pauseKey ? 0 : 1);
  std::mt19937 rng(seed);
  std::string out;
  bool held[256] = {};
  for (int frame = fromFrame; frame < toFrame; frame += 1 + static_cast<int>(rng() % 12)) {
    const std::string at = std::to_string(frame) + " ";
    switch (rng() % 8) {
      case 0:
      case 1:
      case 2: {
        int key = kKeys[rng() % keyCount];
        out += at + (held[key] ? "key-up " : "key-down ") + std::to_string(key) + "\n";
        held[key] = !held[key];
        break;
      }
      case 3:
        out += at + "key-tap " + std::to_string(kKeys[rng() % 4]) + "\n";
        break;
      case 4:
        out += at + "mouse-move " + std::to_string(rng() % 1100) + " " +
               std::to_string(rng() % 800) + "\n";
        break;
      case 5:
        out += at + "mouse-down " + std::to_string(1 + rng() % 3) + "\n";
        break;
      case 6:
        for (int b = 1; b <= 3; ++b) out += at + "mouse-up " + std::to_string(b) + "\n";
        break;
      default:
        // Long stretches of one key held, as a player runs.
        break;
    }
  }
  return out;
}
