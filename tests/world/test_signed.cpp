// The signed trailer and the bounded reader that parses what it guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/temp_folder.h"
#include "world/world.h"

// Checks the 16-byte trailer that closes a signed buffer or file, then the reader that takes
// values out of such bytes. The trailer holds the total size and then a sum of each body byte
// times its index, both as 8-byte little-endian numbers. Signing fills in the last 16 bytes and
// does not append them, so a body first gets zeroed room here and is then signed. The reader tests
// build their input with the matching writers and check both the values and the failed flag.
static std::vector<uint8_t> WithPlaceholder(std::vector<uint8_t> body) {
  body.resize(body.size() + kTrailerSize, 0);
  return body;
}

static std::vector<uint8_t> Signed(std::vector<uint8_t> body) {
  std::vector<uint8_t> b = WithPlaceholder(std::move(body));
  EXPECT_TRUE(SignBuffer(b));
  return b;
}

// Needs at least 16 bytes in b, or the start iterator would fall before the buffer.
static std::vector<uint8_t> Tail(const std::vector<uint8_t>& b) {
  return std::vector<uint8_t>(b.end() - 16, b.end());
}

TEST(SignedTrailer, AbcFileHasTheKnownTrailer) {
  std::vector<uint8_t> b = Signed({'a', 'b', 'c'});
  ASSERT_EQ(b.size(), 19u);
  // The size is 3 + 16 = 19 = 0x13. The sum is 0*97 + 1*98 + 2*99 = 296 = 0x128, stored low byte
  // first.
  const std::vector<uint8_t> expected = {0x13, 0, 0, 0, 0, 0, 0, 0, 0x28, 0x01, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Tail(b), expected);
  EXPECT_EQ(VerifySignedBuffer(b.data(), b.size()), 2);

  // The file form gives the same bytes and the same verdict.
  TempFolder dir;
  std::string path = dir / "abc";
  dir.Write("abc", std::string("abc") + std::string(16, '\0'));
  ASSERT_TRUE(SignFile(path));
  EXPECT_EQ(dir.Read("abc"), std::string(b.begin(), b.end()));
  EXPECT_EQ(VerifySignedFile(path), 2);
}

TEST(SignedTrailer, SumWrapsAt32BitsAndIsSignExtended) {
  // 4200 bytes of 255: S = 255 * 4200 * 4199 / 2 = 2248564500, bit 31 set.
  std::vector<uint8_t> high = Signed(std::vector<uint8_t>(4200, 0xFF));
  std::vector<uint8_t> tail = Tail(high);
  // The cast matters for the top byte: it is promoted to a signed int, and 0x80 or more shifted by
  // 24 would not fit there.
  uint32_t low = tail[8] | tail[9] << 8 | tail[10] << 16 | uint32_t(tail[11]) << 24;
  EXPECT_EQ(low, 2248564500u);
  // With bit 31 set the 32-bit sum is negative as a signed number, so widening it to 64 bits fills
  // the upper half with 0xFF.
  EXPECT_EQ(std::vector<uint8_t>(tail.begin() + 12, tail.end()), std::vector<uint8_t>(4, 0xFF));
  EXPECT_EQ(VerifySignedBuffer(high.data(), high.size()), 2);

  // 6000 bytes of 255: S = 4589235000, stored modulo 2^32 with bit 31 clear.
  std::vector<uint8_t> wrapped = Signed(std::vector<uint8_t>(6000, 0xFF));
  tail = Tail(wrapped);
  low = tail[8] | tail[9] << 8 | tail[10] << 16 | uint32_t(tail[11]) << 24;
  // 4589235000 - 4294967296 = 294267704, which is below 2^31, so the upper half stays zero.
  EXPECT_EQ(low, uint32_t(4589235000ull % 4294967296ull));
  EXPECT_EQ(std::vector<uint8_t>(tail.begin() + 12, tail.end()), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(VerifySignedBuffer(wrapped.data(), wrapped.size()), 2);
}

// Verdict 0 means the sum does not match or the data is too short, 1 that only the size is wrong,
// and 2 that both match. Only the low four bytes of each trailer number are compared, so damage at
// offsets 12 and 20 goes unnoticed, as does a change to byte 0, whose weight is 0.
TEST(SignedTrailer, VerdictForEachKindOfDamage) {
  struct Case {
    const char* what;
    size_t offset;  // from the start; trailer bytes start at 8
    int expected;
  };
  // Body "abcdefgh" (8 bytes), trailer at 8..23.
  const Case cases[] = {
      {"byte 1 changed", 1, 0},
      {"last body byte changed", 7, 0},
      {"byte 0 weighs nothing", 0, 2},
      {"size wrong, sum right", 8, 1},
      {"upper half of the size ignored", 12, 2},
      {"sum changed", 16, 0},
      {"upper half of the sum ignored", 20, 2},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = Signed({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});
    b[c.offset] ^= 0x5A;
    EXPECT_EQ(VerifySignedBuffer(b.data(), b.size()), c.expected) << c.what;
  }
}

TEST(SignedTrailer, ShortDataFailsAndABareTrailerVerifies) {
  std::vector<uint8_t> zeros(15, 0);
  EXPECT_EQ(VerifySignedBuffer(zeros.data(), 0), 0);
  EXPECT_EQ(VerifySignedBuffer(zeros.data(), 15), 0);
  EXPECT_EQ(VerifySignedBuffer(nullptr, 0), 0);
  // Fifteen bytes cannot hold a trailer, so signing refuses and leaves the buffer unchanged.
  EXPECT_FALSE(SignBuffer(zeros));
  EXPECT_EQ(zeros, std::vector<uint8_t>(15, 0));

  std::vector<uint8_t> bare = Signed({});
  EXPECT_EQ(bare.size(), 16u);
  EXPECT_EQ(VerifySignedBuffer(bare.data(), bare.size()), 2);

  TempFolder dir;
  dir.Write("short", std::string(15, '\0'));
  EXPECT_EQ(VerifySignedFile(dir / "short"), 0);
  EXPECT_FALSE(SignFile(dir / "short"));
  EXPECT_EQ(VerifySignedFile(dir / "missing"), 0);
  EXPECT_EQ(VerifySignedFile(dir.Path()), 0);  // a folder
}

TEST(SignedTrailer, SignThenVerifyOnManySizes) {
  std::vector<uint8_t> body;
  // The body grows by one byte each round, giving signed sizes from 16 to 315.
  for (size_t n = 0; n < 300; ++n) {
    std::vector<uint8_t> b = Signed(body);
    ASSERT_EQ(VerifySignedBuffer(b.data(), b.size()), 2) << n;
    body.push_back(static_cast<uint8_t>(n * 37 + 11));
  }
}

TEST(ByteReader, ReadsLittleEndianAndFailsPastTheEnd) {
  std::vector<uint8_t> b;
  WriteInt(b, -2);
  WriteLong(b, int64_t{-3});
  // Only the low byte is kept, so 0x1FE is stored as 0xFE.
  WriteByte(b, 0x1FE);
  WriteStr(b, "hi");
  ASSERT_EQ(b.size(), 4u + 8 + 1 + 6);
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[3], 0xFF);

  ByteReader r = MakeByteReader(b.data(), b.size());
  EXPECT_EQ(ReadInt(r), -2);
  EXPECT_EQ(ReadLong(r), -3);
  EXPECT_EQ(ReadByte(r), 0xFE);
  EXPECT_EQ(ReadStr(r), "hi");
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(BytesLeft(r), 0u);
  EXPECT_EQ(ReadByte(r), 0);
  EXPECT_TRUE(r.failed);

  // Three bytes are not an Int; the reader stays failed afterwards.
  ByteReader s = MakeByteReader(b.data(), 3);
  EXPECT_EQ(ReadInt(s), 0);
  EXPECT_TRUE(s.failed);
  // The first byte is 0xFE, so a 0 here shows that a failed reader does not go back to bytes it
  // could still have supplied.
  EXPECT_EQ(ReadByte(s), 0);
}

TEST(ByteReader, StringLengthsFromTheData) {
  struct Case {
    int32_t length;
    size_t extra;  // bytes after the length
    std::string expected;
    bool fails;
  };
  // A zero or negative length reads as an empty string without failing, while a length beyond the
  // remaining bytes, even INT32_MAX, gives an empty string and sets the flag.
  const Case cases[] = {
      {3, 3, "xyz", false}, {0, 3, "", false},        {-5, 3, "", false},
      {4, 3, "", true},     {INT32_MAX, 3, "", true}, {INT32_MIN, 0, "", false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b;
    WriteInt(b, c.length);
    WriteByteString(b, std::string("xyz").substr(0, c.extra));
    ByteReader r = MakeByteReader(b.data(), b.size());
    EXPECT_EQ(ReadStr(r), c.expected) << c.length;
    EXPECT_EQ(r.failed, c.fails) << c.length;
  }
}

TEST(ByteReader, TextLines) {
  // The explicit length of 19 keeps the text after the embedded zero byte, where a plain literal
  // would stop. CR LF counts as one line end, and the zero byte ends a line too.
  const std::string text = std::string("one\r\ntwo\0three\nlast", 19);
  std::vector<uint8_t> b(text.begin(), text.end());
  ByteReader r = MakeByteReader(b.data(), b.size());
  EXPECT_EQ(ReadLine(r), "one");
  EXPECT_EQ(ReadLine(r), "two");
  EXPECT_EQ(ReadLine(r), "three");
  EXPECT_EQ(ReadLine(r), "last");
  EXPECT_EQ(ReadLine(r), "");  // the end reads as an empty line, as in every text file
  EXPECT_FALSE(r.failed);
}
