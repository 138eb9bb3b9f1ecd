// Canvas pictures of the runner compared with the kept golden pictures in
// tests/golden, with a small tolerance. When the art changes on purpose,
// scripts/regolden.sh makes them again (ZALVORA_REGOLDEN=1 runs these tests
// in writing mode).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/runner_fixture.h"
#include "support/gfx_fixtures.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

bool ReadPng(const std::string& path, Picture* out) {
  return DecodeTestPngFile(path, &out->width, &out->height, &out->rgba);
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return in.good() && out.good();
}

struct GoldenCase {
  const char* name;  // tests/golden/<name>.png
  int resolution;    // the options value
  int width, height;
  int frame;  // shot after this frame
  bool start;
};

// Pixels whose colour moved by more than kChannelSlack on some channel may
// make up at most kDifferentShare of the picture (scaling and blending may
// round differently on another renderer).
constexpr int kChannelSlack = 24;
constexpr double kDifferentShare = 0.0005;

// Runs the case and compares its shot with the kept picture, or in writing
// mode keeps the shot as the new picture.
void CompareWithGolden(const GoldenCase& c) {
  SCOPED_TRACE(c.name);
  RunnerUser run(0, c.resolution);
  std::string shot = run.work / "shot.png";
  ASSERT_EQ(run.Run("", "--seed 1 --frames " + std::to_string(c.frame) + " --shot " +
                            std::to_string(c.frame) + "=" + shot + (c.start ? " --start" : "")),
            0);
  std::string golden = std::string(ZALVORA_SOURCE_DIR) + "/tests/golden/" + c.name + ".png";
  if (std::getenv("ZALVORA_REGOLDEN") != nullptr) {
    ASSERT_TRUE(CopyFile(shot, golden));
    return;
  }
  Picture got, want;
  ASSERT_TRUE(ReadPng(shot, &got));
  ASSERT_TRUE(ReadPng(golden, &want)) << "no golden picture; run scripts/regolden.sh";
  ASSERT_EQ(got.width, c.width);
  ASSERT_EQ(got.height, c.height);
  ASSERT_EQ(want.width, got.width);
  ASSERT_EQ(want.height, got.height);
  size_t different = 0;
  for (size_t i = 0; i < got.rgba.size(); i += 4) {
    for (int k = 0; k < 3; ++k) {
      if (std::abs(got.rgba[i + k] - want.rgba[i + k]) > kChannelSlack) {
        ++different;
        break;
      }
    }
  }
  const size_t pixels = got.rgba.size() / 4;
  EXPECT_LE(static_cast<double>(different), kDifferentShare * static_cast<double>(pixels))
      << different << " of " << pixels << " pixels differ";
}

TEST(Golden, TitleAtTwoResolutions) {
  CompareWithGolden({"title-1024x768", 2, 1024, 768, 80, false});
  CompareWithGolden({"title-640x480", 0, 640, 480, 80, false});
}

// The first level of the demo world straight from the start (it has loaded
// by frame 77), the hero standing at the start with the camera on him and
// no key touched.
TEST(Golden, LevelFrame) { CompareWithGolden({"level1-1024x768", 2, 1024, 768, 200, true}); }

}  // namespace
