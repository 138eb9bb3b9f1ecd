// The JSON form of the game state.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "core/records.h"
#include "core/resets.h"
#include "core/state_dump.h"
#include "render/render_state.h"
#include "sim/sim_state.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

// A strict little JSON reader: checks the syntax and gives the top-level
// members as raw text, in order.
class JsonReader {
 public:
  // The reader keeps a reference to s, not a copy, so the text must outlive it. Passing a
  // temporary string and using the reader in a later statement would read freed memory.
  explicit JsonReader(const std::string& s) : s_(s) {}

  // Succeeds only when the whole text is one object with nothing but blanks after it. Members are
  // appended as they are read, so a failure can leave the earlier ones in the list, and a repeated
  // key stays twice for the caller to detect.
  bool ReadObject(std::vector<std::pair<std::string, std::string>>* members) {
    Blank();
    if (!Eat('{')) return false;
    Blank();
    if (Eat('}')) return End();
    // A comma commits the loop to another key, so a trailing comma as in {"a":1,} fails at String.
    do {
      Blank();
      std::string key;
      if (!String(&key)) return false;
      Blank();
      if (!Eat(':')) return false;
      Blank();
      // The slice starts after the leading blanks and ends before the trailing ones, but blanks
      // inside an array stay. An expected text such as [0,0,0] therefore also fixes the writer's
      // spacing.
      size_t start = i_;
      if (!Value()) return false;
      members->emplace_back(key, s_.substr(start, i_ - start));
      Blank();
    } while (Eat(','));
    return Eat('}') && End();
  }

  // Decodes a string literal into bytes (\u00XX only, as the game writes).
  bool String(std::string* out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size() && s_[i_] != '"') {
      // Without the cast a byte such as 0xe9 would be negative where char is signed, and the
      // control character check below would reject it.
      unsigned char c = static_cast<unsigned char>(s_[i_++]);
      if (c < 0x20) return false;
      if (c != '\\') {
        out->push_back(static_cast<char>(c));
        continue;
      }
      if (i_ >= s_.size()) return false;
      char e = s_[i_++];
      switch (e) {
        case '"':
          out->push_back('"');
          break;
        case '\\':
          out->push_back('\\');
          break;
        case '/':
          out->push_back('/');
          break;
        case 'n':
          out->push_back('\n');
          break;
        case 'r':
          out->push_back('\r');
          break;
        case 't':
          out->push_back('\t');
          break;
        case 'b':
          out->push_back('\b');
          break;
        case 'f':
          out->push_back('\f');
          break;
        case 'u': {
          if (i_ + 4 > s_.size()) return false;
          unsigned v = 0;
          for (int k = 0; k < 4; k++) {
            char h = s_[i_++];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return false;
            v = v * 16 + static_cast<unsigned>(std::stoi(std::string(1, h), nullptr, 16));
          }
          if (v > 0xff) return false;
          out->push_back(static_cast<char>(v));
          break;
        }
        default:
          return false;
      }
    }
    // The loop also stops at the end of the text; only a real closing quote passes here.
    return Eat('"');
  }

 private:
  // Accepts strings, arrays at any depth, null and numbers. A nested object, true or false falls
  // through to Number and fails there, so a dump that starts to use them needs this reader
  // extended.
  bool Value() {
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '"') {
      std::string ignored;
      return String(&ignored);
    }
    if (c == '[') {
      i_++;
      Blank();
      if (Eat(']')) return true;
      do {
        Blank();
        if (!Value()) return false;
        Blank();
      } while (Eat(','));
      return Eat(']');
    }
    if (s_.compare(i_, 4, "null") == 0) {
      i_ += 4;
      return true;
    }
    return Number();
  }
  // A leading zero is taken alone: of 012 only the 0 is consumed, and the caller then fails on the
  // 1, where it wants a comma or a closing bracket. A point or an exponent must be followed by a
  // digit.
  bool Number() {
    size_t start = i_;
    Eat('-');
    if (Eat('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Eat('.') && !Digits()) return false;
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      i_++;
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    return i_ > start;
  }
  bool Digits() {
    size_t start = i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) i_++;
    return i_ > start;
  }
  void Blank() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
      i_++;
  }
  // Moves on only when the character matches, which lets callers try optional parts such as a sign
  // without stepping back.
  bool Eat(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      i_++;
      return true;
    }
    return false;
  }
  bool End() {
    Blank();
    return i_ == s_.size();
  }
  const std::string& s_;
  size_t i_ = 0;
};

using Members = std::vector<std::pair<std::string, std::string>>;

Members ParseState() {
  Members m;
  std::string json = GameStateToJson();
  EXPECT_TRUE(JsonReader(json).ReadObject(&m)) << json.substr(0, 400);
  return m;
}

// The marker can't be mistaken for a value, because no raw JSON value starts with '<'. An empty
// string still shows as two quotes.
std::string Member(const Members& m, const std::string& key) {
  for (const auto& [k, v] : m)
    if (k == key) return v;
  return "<missing>";
}

// The dump reads global state, so it is reset on both sides of a test: before, for known values,
// and after, so that nothing leaks into later tests.
class GameStateJson : public ::testing::Test {
 protected:
  void SetUp() override { ResetStartupState(); }
  void TearDown() override { ResetStartupState(); }
};

TEST_F(GameStateJson, IsOneObjectWithEveryGlobalOnceInAFixedOrder) {
  Members m = ParseState();
  std::set<std::string> keys;
  for (const auto& [k, v] : m) EXPECT_TRUE(keys.insert(k).second) << "twice: " << k;
  EXPECT_EQ(m.front().first, "Score");
  EXPECT_EQ(GameStateToJson(), GameStateToJson());

  const std::pair<const char*, const char*> expected[] = {
      {"Score", "0"},          {"CurrentWorld", "-1"},  {"HeroX", "300"},
      {"ScreenMode", "\"\""},  {"MaxOxid", "900"},      {"MichJump", "0"},
      {"WallList", "0"},       {"IsleSigns", "0"},      {"HeroKeys", "[0,0,0]"},
      {"SubjectFrames", "[]"}, {"TransitionKind", "0"}, {"BlendOption", "0"},
      {"ColorDepth", "0"},     {"KeyExtra", "0"},
  };
  for (const auto& [k, v] : expected) EXPECT_EQ(Member(m, k), v) << k;
  // Pictures, sounds and the music channel are not part of the dump.
  for (const char* k : {"HeroImage", "ImageLib", "Sounds", "Music", "MusicChannel", "PfxImages"})
    EXPECT_EQ(Member(m, k), "<missing>") << k;
}

TEST_F(GameStateJson, WritesTablesAndListLengths) {
  Worlds[0][0] = "base";
  Worlds[0][1] = "Base World";
  // Cup[25] is the last element, so the ending ",0,1]" below shows that the table is written right
  // to its end.
  Cup[25] = 1;
  ParticleList.Append(std::make_shared<PType>());
  ParticleList.Append(std::make_shared<PType>());
  Members m = ParseState();
  std::string worlds = Member(m, "Worlds");
  EXPECT_TRUE(worlds.starts_with("[[\"base\",\"Base World\"],[\"\",\"\"],")) << worlds;
  EXPECT_EQ(Member(m, "ParticleList"), "2");
  std::string cup = Member(m, "Cup");
  EXPECT_TRUE(cup.starts_with("[0,0,")) << cup;
  EXPECT_TRUE(cup.ends_with(",0,1]")) << cup;
  std::string anim = Member(m, "HeroAnimTable");
  EXPECT_TRUE(anim.starts_with("[[0,0,")) << anim.substr(0, 40);
}

TEST_F(GameStateJson, StringsAreEscapedByteForByte) {
  const std::string bytes = std::string("a\"b\\c\n\t") + '\x01' + "\xe9\xff" + '\x7f' + "/z";
  PlayerName = bytes;
  Members m = ParseState();
  std::string raw = Member(m, "PlayerName");
  EXPECT_EQ(raw, "\"a\\\"b\\\\c\\n\\t\\u0001\\u00e9\\u00ff\\u007f/z\"");
  // Reading it back gives the same bytes.
  std::string back;
  ASSERT_TRUE(JsonReader(raw).String(&back));
  EXPECT_EQ(back, bytes);
  // Every character of the dump is plain ASCII.
  for (char c : GameStateToJson()) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(GameStateJson, RealsReadBackExactly) {
  // Values that a short decimal form would spoil: a float can need nine significant digits to read
  // back exactly. The list also has both ends of the range and the smallest denormal; 16777217 is
  // 2^24 + 1, which a float stores as 16777216.
  const float values[] = {0.1f,        -1.64f,   6.0f,    1.0f / 3.0f,
                          FLT_MAX,     -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                          16777217.0f, -0.0f};
  for (float f : values) {
    HeroY = f;
    std::string text = Member(ParseState(), "HeroY");
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
  }
}

// JSON has no form for infinity or NaN. Text such as inf would make the parse in ParseState fail,
// before the members are even compared.
TEST_F(GameStateJson, RealsThatAreNotNumbersBecomeNull) {
  HeroY = std::numeric_limits<float>::infinity();
  CameraX = std::numeric_limits<float>::quiet_NaN();
  Members m = ParseState();
  EXPECT_EQ(Member(m, "HeroY"), "null");
  EXPECT_EQ(Member(m, "CameraX"), "null");
}

}  // namespace
