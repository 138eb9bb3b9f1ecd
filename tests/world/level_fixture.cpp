/*
 * Writes level files byte by byte and prepares a private world folder for tests that load them.
 * The writer's calls append to one buffer and return the writer, so a level reads as a chain in
 * layout order; signing copies that buffer and adds the trailer. The fixture then runs each test
 * inside its temporary folder with one world registered, and collects message boxes as text.
 */
#include "world/level_fixture.h"
#include "support/event_log.h"

#include "core/core_state.h"
#include "core/resets.h"
#include "core/startup.h"
#include "support/gfx_fixtures.h"
#include "platform/platform.h"
#include "world/world_state.h"

LevelWriter& LevelWriter::Int(int32_t v) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return *this;
}
LevelWriter& LevelWriter::Byte(int v) {
  bytes.push_back(static_cast<uint8_t>(v));
  return *this;
}
LevelWriter& LevelWriter::Str(const std::string& s) {
  Int(static_cast<int32_t>(s.size()));
  return Raw(s);
}
LevelWriter& LevelWriter::Raw(const std::string& s) {
  bytes.insert(bytes.end(), s.begin(), s.end());
  return *this;
}
// Writes 136 bytes for a level with nothing in it; the caller must append the area section next.
LevelWriter& LevelWriter::EmptyUpToAreas(int itemImageSet) {
  Int(0);                           // script blocks
  Int(0).Int(0).Int(itemImageSet);  // header
  for (int t = 1; t <= 5; ++t) Int(0).Str("").Int(0).Int(0).Int(0);
  for (int s = 0; s < 5; ++s) Int(0);  // pieces, walls, items, zones, enemies
  return *this;
}

std::vector<uint8_t> SignBytes(const std::vector<uint8_t>& content) {
  std::vector<uint8_t> out = content;
  uint32_t sum = 0;
  for (size_t i = 0; i < content.size(); ++i) sum += static_cast<uint32_t>(i) * content[i];
  uint64_t n = content.size() + 16;
  // The sum wraps at 32 bits and is then sign-extended, so one with bit 31 set fills the upper
  // four bytes with ff.
  uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(sum)));
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(s >> (8 * i)));
  return out;
}
std::vector<uint8_t> LevelWriter::Signed() const { return SignBytes(bytes); }
std::string LevelWriter::SignedText() const {
  std::vector<uint8_t> b = Signed();
  return std::string(b.begin(), b.end());
}

std::string MakePng(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  PngPicture pic;
  pic.width = w;
  pic.height = h;
  pic.colorType = 2;  // PNG's colour type of 8-bit RGB
  for (int i = 0; i < w * h; ++i) pic.rows.insert(pic.rows.end(), {r, g, b});
  std::vector<uint8_t> png = EncodeTestPng(pic);
  return std::string(png.begin(), png.end());
}

void WorldTest::SetUp() {
  ResetStartupState();
  RegisterBuiltinFiles();
  SetTransparentColor(0, 0, 0);
  SetAutoCentreHandles(true);
  oldDir_ = CurrentDirectory();
  // Relative paths such as "box.png" below resolve inside the temporary folder only after this
  // step.
  ASSERT_TRUE(ChangeDirectory(tmp_.Path()));
  tmp_.Write("world/meadow/data.pak", "0\nMeadow Isle\n");
  Worlds[0][0] = "meadow";
  Worlds[0][1] = "Meadow Isle";
  CurrentWorld = 0;
  tmp_.Write("box.png", MakePng(26, 56));
  HeroBoxImage = LoadImageFile("box.png");
  Hooks().onMessageBox = [this](const std::string& text, int) {
    notices_.push_back(text);
    return 1;
  };
}

void WorldTest::TearDown() {
  // The hook captures this fixture, so it must go before the object does.
  Hooks().onMessageBox = nullptr;
  // Leaves the temporary folder before tmp_ is destroyed and deletes it.
  ChangeDirectory(oldDir_);
  ResetStartupState();
}
