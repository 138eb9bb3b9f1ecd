// The high-score table: ten rows, highest first, shared by every profile.
#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/text.h"
#include "world/world.h"
#include "world/world_state.h"

// Keeps the score table in memory as rows 1 to 10, with one file under DataPath as its lasting
// copy. LoadHiScores fills the global names and values through ParseHiScores, or falls back to
// FillDefaultHiScores, which saves the result at once. InsertHiScore changes memory alone, so
// SaveHiScores has to follow for a new score to last. With DataPath empty the path is empty too,
// and loading and saving both skip the file.
std::string HiScorePath() { return DataPath.empty() ? "" : DataPath + "save\\HiScore.dat"; }

std::vector<uint8_t> EncodeHiScores(const HiScoreNameTable& names,
                                    const HiScoreValueTable& values) {
  std::vector<uint8_t> out;
  for (int i = 1; i <= 10; ++i) {
    WriteStr(out, names[i]);
    WriteLong(out, values[i]);  // sign-extended from 32 bits
  }
  // The zeroed trailer is appended before signing; ParseHiScores takes the same kTrailerSize off
  // again before it reads the rows.
  out.resize(out.size() + kTrailerSize, 0);
  SignBuffer(out);
  return out;
}

bool ParseHiScores(const uint8_t* data, size_t size, HiScoreNameTable* names,
                   HiScoreValueTable* values) {
  if (VerifySignedBuffer(data, size) != 2) return false;
  ByteReader r = MakeByteReader(data, size - kTrailerSize);
  // Rows go into local tables first, so a short buffer leaves the caller's tables as they were.
  HiScoreNameTable n;
  HiScoreValueTable v{};
  for (int i = 1; i <= 10; ++i) {
    n[i] = ReadStr(r);
    v[i] = static_cast<int32_t>(static_cast<uint32_t>(ReadLong(r)));  // the low 32 bits
  }
  // A failed reader stays failed, so this one test covers the ten rows.
  if (r.failed) return false;
  *names = std::move(n);
  *values = v;
  return true;
}

void LoadHiScores() {
  std::string path = HiScorePath();
  std::vector<uint8_t> bytes;
  if (!path.empty() && ReadFileBounded(path, kSignedFileLimit, &bytes) &&
      ParseHiScores(bytes.data(), bytes.size(), &HighScoreNames, &HighScoreValues))
    return;
  FillDefaultHiScores();
}

void SaveHiScores() {
  std::string path = HiScorePath();
  if (path.empty()) return;
  std::vector<uint8_t> bytes = EncodeHiScores(HighScoreNames, HighScoreValues);
  WriteFileAtomic(path, bytes.data(), bytes.size());
}

// An equal score goes below the one already there.
void InsertHiScore(int score) {
  int row = 1;
  while (row <= 10 && HighScoreValues[row] >= score) ++row;
  if (row > 10) return;
  // Copied from the bottom up so that no row is overwritten before it has moved; the old row 10
  // drops out.
  for (int i = 10; i > row; --i) {
    HighScoreNames[i] = HighScoreNames[i - 1];
    HighScoreValues[i] = HighScoreValues[i - 1];
  }
  HighScoreNames[row] = PlayerName;
  HighScoreValues[row] = score;
}

static constexpr std::array<int, 10 + 1> kDefaultHiScores = {
    0, 1000000, 500000, 250000, 100000, 50000, 25000, 10000, 5000, 2500, 1000};

void FillDefaultHiScores() {
  if (auto score = FirstSetNamed(TextSections, "score")) {
    for (int row = 1; row <= 10; ++row) {
      // A row that already has a name keeps both its name and its value.
      if (!HighScoreNames[row].empty()) continue;
      HighScoreNames[row] = score->mass[row + 1];  // line 1 is the table's heading
      HighScoreValues[row] = kDefaultHiScores[row];
    }
  }
  SaveHiScores();
}
