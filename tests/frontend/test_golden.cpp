// Canvas pictures of the runner compared with the kept golden pictures in
// tests/golden, with a small tolerance. When the art changes on purpose,
// scripts/regolden.sh makes them again (ZALVORA_REGOLDEN=1 runs these tests
// in writing mode).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/runner_fixture.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

bool ReadPng(const std::string& path, Picture* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgba.assign(PNG_IMAGE_SIZE(image), 0);
  bool ok = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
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

TEST(Golden, TitleAtTwoResolutions) {
  const GoldenCase cases[] = {
      {"title-1024x768", 2, 1024, 768, 80, false},
      {"title-640x480", 0, 640, 480, 80, false},
  };
  const bool regolden = std::getenv("ZALVORA_REGOLDEN") != nullptr;
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerUser run(0, c.resolution);
    std::string shot = run.work / "shot.png";
    ASSERT_EQ(run.Run("", "--seed 1 --frames " + std::to_string(c.frame) + " --shot " +
                              std::to_string(c.frame) + "=" + shot + (c.start ? " --start" : "")),
              0);
    std::string golden = std::string(ZALVORA_SOURCE_DIR) + "/tests/golden/" + c.name + ".png";
    if (regolden) {
      ASSERT_TRUE(CopyFile(shot, golden));
      continue;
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
}

}  // namespace
