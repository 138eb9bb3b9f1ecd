// Small writers for the world tests: level files byte by byte with their
// signed trailer, tiny PNG pictures, and a world folder in a temporary
// installation that the test runs in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/event_log.h"
#include "support/temp_folder.h"
#include "world/world.h"

// Appends the level file's encodings; Signed() gives the file with its trailer.
struct LevelWriter {
  std::vector<uint8_t> bytes;
  LevelWriter& Int(int32_t v);
  LevelWriter& Byte(int v);
  LevelWriter& Str(const std::string& s);
  LevelWriter& Raw(const std::string& s);  // bytes as they stand (a Line with its LF)
  // An empty script-block section, header with set n, five unnamed enemy
  // types, and empty piece, wall, item, zone and enemy sections.
  LevelWriter& EmptyUpToAreas(int itemImageSet = 0);
  std::vector<uint8_t> Signed() const;
  std::string SignedText() const;
};
// The signed trailer: the file size, then the weighted byte sum.
std::vector<uint8_t> SignBytes(const std::vector<uint8_t>& content);

// A w x h PNG of one opaque colour.
std::string MakePng(int w, int h, uint8_t r = 200, uint8_t g = 100, uint8_t b = 50);

// A fresh installation folder made current, with world 0 in "world\meadow".
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file of the world folder ("/" separators).
  void WorldFile(const std::string& rel, const std::string& bytes) {
    tmp_.Write("world/meadow/" + rel, bytes);
  }
  void WriteLevel(int n, const LevelWriter& w) {
    WorldFile("level/" + IntToText(n) + ".lvl", w.SignedText());
  }
  TempFolder tmp_;
  std::string oldDir_;
  std::vector<std::string> notices_;
  EventLog events_;
};
