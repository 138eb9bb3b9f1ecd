// Streams on disk and in memory: text lines, little-endian numbers, reads
// past the end, and the atomic whole-file write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/platform.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace {

// Runs the same stream functions over memory blocks and files in a temporary folder, checking
// values, positions and what ends up on disk. Reads move a shared position forward, so the order
// of calls in each test is part of what it checks. Running out of data is not an error: numbers
// become 0, strings come back shorter or empty, and the stream stays at its end. Whole-file writes
// are checked both for their result and for what a failure leaves untouched.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The loop asks for the end of the stream and does not stop at an empty line, because an empty
// line is a valid result: "\n\n" holds two of them.
std::vector<std::string> Lines(const TStreamPtr& s) {
  std::vector<std::string> out;
  while (!StreamAtEnd(s)) out.push_back(ReadTextLine(s));
  EXPECT_EQ(ReadTextLine(s), "");  // at the end, and again
  EXPECT_EQ(ReadTextLine(s), "");
  return out;
}

TEST(Stream, TextLines) {
  using L = std::vector<std::string>;
  struct Case {
    std::string bytes;
    L lines;
  };
  // A line ends at a newline or a 0 byte, and carriage returns are dropped wherever they stand, so
  // "a\rb\r\r\nc" gives "ab" and "c". A lone "\r" still counts as one line, since the stream is
  // not at its end before the read. Strings holding a 0 byte need an explicit length, or the
  // literal would be cut there.
  const Case cases[] = {
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {std::string("one\0two", 7), {"one", "two"}},
      {"no final newline", {"no final newline"}},
      {"", {}},
      {"\r", {""}},
      {"a\rb\r\r\nc", {"ab", "c"}},
      {"\n\n", {"", ""}},
      {std::string("\0", 1), {""}},
      {"\xE9t\xE9\n", {"\xE9t\xE9"}},  // bytes above 127 are characters like any other
  };
  TempFolder t;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    // The same bytes go through memory and then through a file, so both kinds of stream have to
    // split lines alike.
    EXPECT_EQ(Lines(OpenMemoryStream(Bytes(c.bytes))), c.lines);
    t.Write("lines.txt", c.bytes);
    TStreamPtr s = OpenFileRead(t / "lines.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(Lines(s), c.lines);
  }
}

TEST(Stream, ReadsPastTheEndGiveZeroAndStayAtTheEnd) {
  TStreamPtr s = OpenMemoryStream({0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB});
  EXPECT_EQ(StreamLength(s), 6);
  EXPECT_EQ(ReadI32(s), 0x12345678);
  EXPECT_EQ(ReadI32(s), 0);  // two bytes short: consumed, value 0
  EXPECT_TRUE(StreamAtEnd(s));
  EXPECT_EQ(StreamPos(s), 6);
  EXPECT_EQ(ReadU8(s), 0);
  EXPECT_EQ(ReadI64(s), 0);
  EXPECT_EQ(ReadByteString(s, 10), "");
  EXPECT_EQ(StreamPos(s), 6);

  s = OpenMemoryStream({1, 2, 3});
  // Three bytes are too few for a 64-bit number. The result is 0, not a value built from part of
  // it, and the bytes are used up.
  EXPECT_EQ(ReadI64(s), 0);
  EXPECT_TRUE(StreamAtEnd(s));
  ASSERT_TRUE(StreamSeek(s, 1));
  uint8_t buf[8] = {};
  // The raw read differs from the number readers: it delivers the two bytes that remain and
  // returns their count.
  EXPECT_EQ(StreamRead(s, buf, sizeof buf), 2u);
  EXPECT_EQ(buf[0], 2);
  EXPECT_EQ(buf[1], 3);

  // A null stream reads as an empty one.
  TStreamPtr none;
  EXPECT_EQ(ReadI32(none), 0);
  EXPECT_EQ(ReadTextLine(none), "");
  EXPECT_TRUE(StreamAtEnd(none));
  EXPECT_EQ(StreamLength(none), 0);
  EXPECT_FALSE(StreamFlush(none));
  // Writing to a null stream has to return quietly; reaching the end of the test is the check.
  WriteI32(none, 1);
}

TEST(Stream, ByteStrings) {
  TStreamPtr s = OpenMemoryStream(Bytes("abcdef"));
  EXPECT_EQ(ReadByteString(s, 0), "");
  EXPECT_EQ(ReadByteString(s, -5), "");
  // Zero and negative lengths consume nothing, so the next read still starts at "a".
  EXPECT_EQ(StreamPos(s), 0);
  EXPECT_EQ(ReadByteString(s, 2), "ab");
  EXPECT_EQ(ReadByteString(s, INT_MAX), "cdef");  // a damaged length reads what is there
  EXPECT_TRUE(StreamAtEnd(s));
  s = OpenMemoryStream({'a', 0, 'b'});
  EXPECT_EQ(ReadByteString(s, 3), std::string("a\0b", 3));  // a 0 byte is a character here
}

TEST(Stream, LittleEndianRoundTripOnDisk) {
  TempFolder t;
  TStreamPtr w = OpenFileWrite(t / "n.bin");
  ASSERT_TRUE(w);
  WriteI32(w, -2);
  WriteI64(w, 0x0102030405060708LL);
  WriteU8(w, 0x1FF);  // the low byte only
  WriteI32(w, 3);
  WriteByteString(w, "abc");  // no length prefix of its own
  EXPECT_EQ(StreamPos(w), 4 + 8 + 1 + 4 + 3);
  EXPECT_TRUE(StreamFlush(w));
  CloseFileStream(w);
  EXPECT_FALSE(w);
  // The explicit length of 20 is needed because the data contains 0 bytes. Low bytes come first,
  // so -2 is stored as FE FF FF FF.
  EXPECT_EQ(t.Read("n.bin"), std::string("\xFE\xFF\xFF\xFF"
                                         "\x08\x07\x06\x05\x04\x03\x02\x01"
                                         "\xFF"
                                         "\x03\x00\x00\x00"
                                         "abc",
                                         20));
  TStreamPtr r = OpenFileRead(t / "n.bin");
  ASSERT_TRUE(r);
  EXPECT_EQ(StreamLength(r), 20);
  EXPECT_EQ(ReadI32(r), -2);
  EXPECT_EQ(ReadI64(r), 0x0102030405060708LL);
  EXPECT_EQ(ReadU8(r), 255);
  // The length is an ordinary number written by the caller, so it has to be read before the string
  // it measures.
  int32_t n = ReadI32(r);
  EXPECT_EQ(ReadByteString(r, n), "abc");
  EXPECT_TRUE(StreamAtEnd(r));
  EXPECT_FALSE(StreamSeek(r, 21));  // beyond the end of a file opened for reading
  EXPECT_TRUE(StreamSeek(r, 4));
  // Offset 4 is the start of the 64-bit number, whose lowest byte, 8, is stored first.
  EXPECT_EQ(ReadU8(r), 8);
  WriteU8(r, 1);  // opened for reading: ignored
  CloseFileStream(r);
  EXPECT_EQ(t.Read("n.bin").size(), 20u);
  EXPECT_FALSE(OpenFileRead(t / "missing.bin"));
  // Opening for writing creates the file but not the folders leading to it.
  EXPECT_FALSE(OpenFileWrite(t / "no/such/folder/x.bin"));
}

TEST(Stream, ReadWriteStreamSwitchesBetweenReadingAndWriting) {
  TempFolder t;
  TStreamPtr s = OpenFileStream(t / "rw.bin");  // created
  ASSERT_TRUE(s);
  EXPECT_EQ(StreamLength(s), 0);
  WriteByteString(s, "hello world");
  ASSERT_TRUE(StreamSeek(s, 0));
  EXPECT_EQ(ReadByteString(s, 5), "hello");
  // The write lands at position 5 and replaces the space. C's standard I/O demands a seek or flush
  // when changing direction on one file; callers of these functions need neither.
  WriteByteString(s, "_");  // right after a read
  EXPECT_EQ(ReadByteString(s, 5), "world");
  EXPECT_TRUE(StreamAtEnd(s));
  CloseFileStream(s);
  EXPECT_EQ(t.Read("rw.bin"), "hello_world");
  s = OpenFileStream(t / "rw.bin");  // kept, not truncated
  ASSERT_TRUE(s);
  EXPECT_EQ(StreamLength(s), 11);
  EXPECT_EQ(ReadTextLine(s), "hello_world");
}

TEST(Stream, WholeFileReadAndAtomicWrite) {
  TempFolder t;
  ASSERT_TRUE(WriteFileAtomic(t / "options.dat", "new", 3));
  EXPECT_EQ(t.Read("options.dat"), "new");
  ASSERT_TRUE(WriteFileAtomic(t / "options.dat", "newer", 5));
  std::vector<uint8_t> bytes;
  // The differently cased name also shows that a whole-file read uses the letter-case fallback.
  ASSERT_TRUE(ReadWholeFile(t / "OPTIONS.DAT", &bytes));
  EXPECT_EQ(bytes, Bytes("newer"));
  ASSERT_TRUE(WriteFileAtomic(t / "empty.dat", nullptr, 0));
  EXPECT_EQ(t.Read("empty.dat"), "");
  EXPECT_FALSE(ReadWholeFile(t / "missing", &bytes));
  EXPECT_FALSE(ReadWholeFile(t.Path(), &bytes));
  // No temporary file stays behind.
  std::vector<std::string> names;
  TDirectoryPtr d = OpenDirectory(t.Path());
  for (std::string n; !(n = NextDirEntry(d)).empty();) names.push_back(n);
  // The listing is sorted and includes every entry, so one leftover file of any name would break
  // the comparison.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "empty.dat", "options.dat"}));
}

TEST(Stream, AtomicWriteFailureLeavesTheTargetAlone) {
  TempFolder t;
  // The target is a folder.
  t.Write("HiScore.dat/inside", "kept");
  EXPECT_FALSE(WriteFileAtomic(t / "HiScore.dat", "x", 1));
  EXPECT_EQ(t.Read("HiScore.dat/inside"), "kept");
  // The folder is missing.
  EXPECT_FALSE(WriteFileAtomic(t / "nowhere/save 0", "x", 1));
  EXPECT_EQ(PathKind(t / "nowhere"), 0);
  // The folder cannot be written to (root writes anyway, so only as a user).
  t.Write("locked/save 0", "old save");
  // Mode 0555 blocks new entries in the folder but leaves the file itself writable. Overwriting it
  // in place would succeed, so the expected failure shows that the new contents need an entry of
  // their own in that folder.
  ASSERT_EQ(chmod((t / "locked").c_str(), 0555), 0);
  if (geteuid() != 0) {
    EXPECT_FALSE(WriteFileAtomic(t / "locked/save 0", "new save", 8));
    EXPECT_EQ(t.Read("locked/save 0"), "old save");
  }
  // Write permission comes back so that the folder's contents can be removed again.
  chmod((t / "locked").c_str(), 0755);
}

TEST(Stream, AtomicWriteKeepsPermissions) {
  TempFolder t;
  t.Write("f", "old");
  // Replacing a file with a newly created one would normally give it default permissions, so the
  // old mode has to be carried over.
  ASSERT_EQ(chmod((t / "f").c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomic(t / "f", "new", 3));
  struct stat st;
  ASSERT_EQ(stat((t / "f").c_str(), &st), 0);
  // The mask drops the file-type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
