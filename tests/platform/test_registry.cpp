// The built-in file registry and "incbin::" paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// Both arrays have static storage because the registry keeps the caller's pointer, so a block on
// the stack would dangle after the test. Their lengths differ, 10 against 19, so the size also
// tells which registration won.
const char kFirst[] = "first data";
const char kSecond[] = "second, longer data";

TEST(Registry, FirstRegistrationWinsAndNamesAreExact) {
  // Names are only ever added: each run of this test in one process
  // (--gtest_repeat) registers a folder of its own.
  static int run = 0;
  const std::string folder = "regtest" + std::to_string(++run);
  const std::string name = folder + "\\boss.png";
  // Counts are compared as differences, since other tests in the process register names too.
  const int files = EmbeddedFileCount();
  const int calls = EmbeddedRegistrationCount();
  EXPECT_EQ(RegisterEmbeddedFile(name, kFirst, std::strlen(kFirst)), 1);
  // A duplicate name returns 0 and adds no file, yet still counts as a call: files + 1, calls + 2.
  EXPECT_EQ(RegisterEmbeddedFile(name, kSecond, std::strlen(kSecond)), 0);
  EXPECT_EQ(EmbeddedFileCount(), files + 1);
  EXPECT_EQ(EmbeddedRegistrationCount(), calls + 2);

  const uint8_t* data = nullptr;
  size_t size = 0;
  ASSERT_TRUE(FindEmbeddedFile(name, &data, &size));
  EXPECT_EQ(size, std::strlen(kFirst));
  EXPECT_EQ(static_cast<const void*>(data), static_cast<const void*>(kFirst));  // not a copy

  // Each variant breaks the match in one way: slash, folder case, file case, trailing space, or a
  // prefix still attached.
  for (const std::string& other : {folder + "/boss.png", Upper(folder) + "\\boss.png",
                                   folder + "\\Boss.png", name + " ", "incbin::" + name}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(FindEmbeddedFile(other, &data, &size));
  }
}

TEST(Registry, IncbinPrefixInAnyCase) {
  std::string rest;
  EXPECT_TRUE(IsIncbinPath("incbin::draw\\a.png", &rest));
  EXPECT_EQ(rest, "draw\\a.png");
  EXPECT_TRUE(IsIncbinPath("InCbIn::x", &rest));
  EXPECT_EQ(rest, "x");
  // rest still holds "x" here, so an empty remainder has to overwrite it.
  EXPECT_TRUE(IsIncbinPath("INCBIN::", &rest));
  EXPECT_EQ(rest, "");
  for (const char* no : {"incbin:x", "incbin", " incbin::x", "xincbin::x", "world\\incbin::x", ""})
    EXPECT_FALSE(IsIncbinPath(no)) << no;
}

TEST(Registry, IncbinStreamsReadTheRegisteredBlock) {
  // Nine bytes: a little-endian 1, "hi" with CR LF, and an "x" ended only by the end of the block.
  static const uint8_t kBlock[] = {1, 0, 0, 0, 'h', 'i', '\r', '\n', 'x'};
  // The result goes unchecked because a repeated run finds the name taken and gets 0; the same
  // static block stays registered.
  RegisterEmbeddedFile("regtest\\block.bin", kBlock, sizeof kBlock);
  for (const char* path : {"incbin::regtest\\block.bin", "Incbin::regtest\\block.bin"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(PathKind(path), 1);
    TStreamPtr s = OpenFileRead(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(StreamLength(s), static_cast<int64_t>(sizeof kBlock));
    // The reads depend on their order, taking bytes 0-3, then 4-7, then 8.
    EXPECT_EQ(ReadI32(s), 1);
    EXPECT_EQ(ReadTextLine(s), "hi");
    EXPECT_EQ(ReadTextLine(s), "x");
    EXPECT_TRUE(StreamAtEnd(s));
    WriteU8(s, 7);  // read-only: nothing happens
    EXPECT_EQ(StreamLength(s), static_cast<int64_t>(sizeof kBlock));
    std::vector<uint8_t> whole;
    ASSERT_TRUE(ReadWholeFile(path, &whole));
    EXPECT_EQ(whole, std::vector<uint8_t>(kBlock, kBlock + sizeof kBlock));
  }
  // The name after the prefix is exact, and "\" is not turned into "/".
  EXPECT_FALSE(OpenFileRead("incbin::regtest/block.bin"));
  EXPECT_FALSE(OpenFileRead("incbin::REGTEST\\block.bin"));
  EXPECT_EQ(PathKind("incbin::regtest/block.bin"), 0);
  EXPECT_EQ(ResolvePath("incbin::regtest\\block.bin"), "incbin::regtest\\block.bin");
  EXPECT_FALSE(OpenFileWrite("incbin::regtest\\block.bin"));
  EXPECT_FALSE(WriteFileAtomic("incbin::regtest\\block.bin", "x", 1));
}

TEST(Registry, EmptyBlockOpensAsAnEmptyStream) {
  RegisterEmbeddedFile("regtest\\empty", nullptr, 0);
  TStreamPtr s = OpenFileRead("incbin::regtest\\empty");
  ASSERT_TRUE(s);
  EXPECT_TRUE(StreamAtEnd(s));
  EXPECT_EQ(ReadTextLine(s), "");
  // Starts with one element, so ending empty proves the old contents were dropped.
  std::vector<uint8_t> whole{1};
  EXPECT_TRUE(ReadWholeFile("incbin::regtest\\empty", &whole));
  EXPECT_TRUE(whole.empty());
}

}  // namespace
