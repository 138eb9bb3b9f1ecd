// Byte-string helpers and the text-to-number readers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/platform.h"

namespace {

// Checks the byte-string helpers and the number readers and writers against tables of inputs and
// expected results. String positions count from 1, and 0 means not found. Odd arguments and
// malformed text have a defined result too: windows are cut to the string, and numbers stop at the
// first character that does not fit or are held at the limit of their type. The tests share no
// state, and a failing table row prints its input.
TEST(Text, MidLeftRight) {
  struct Case {
    int start, length;
    const char* expected;
  };
  // A negative length means the rest of the string. A start below 1 still uses up length: start -1
  // with length 3 covers positions -1, 0 and 1, so only "h" is left. The INT32 rows have ends that
  // overflow if start and length are simply added as 32-bit integers.
  const Case cases[] = {
      {1, -1, "hello"},
      {2, 3, "ell"},
      {4, 10, "lo"},
      {5, 1, "o"},
      {6, 1, ""},
      {7, -1, ""},
      {3, 0, ""},
      {3, -1, "llo"},
      {3, -7, "llo"},
      {0, 2, "h"},
      {-1, 3, "h"},
      {-5, 3, ""},
      {0, -1, "hello"},
      {1, INT32_MAX, "hello"},
      {INT32_MAX, INT32_MAX, ""},
      {INT32_MIN, INT32_MAX, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Mid("hello", c.start, c.length), c.expected) << c.start << "," << c.length;
  EXPECT_EQ(Mid("hello", 3), "llo");
  EXPECT_EQ(Mid("", 1, 1), "");

  EXPECT_EQ(Left("hello", 2), "he");
  EXPECT_EQ(Left("hello", 9), "hello");
  EXPECT_EQ(Left("hello", 0), "");
  // Unlike in Mid, a negative length here gives nothing, not the rest.
  EXPECT_EQ(Left("hello", -3), "");
  EXPECT_EQ(Right("hello", 2), "lo");
  EXPECT_EQ(Right("hello", 9), "hello");
  EXPECT_EQ(Right("hello", -1), "");
}

TEST(Text, InstrAndReplace) {
  struct Case {
    const char* s;
    const char* find;
    int start, expected;
  };
  // The result counts from the beginning of the string, not from start: searching "a/b/c" from 3
  // answers 4. A start below 1 searches from 1. An empty search text matches at start only while a
  // character is there, so 2 in "abc" gives 2 but 4 gives 0.
  const Case cases[] = {
      {"a/b/c", "/", 1, 2}, {"a/b/c", "/", 2, 2},   {"a/b/c", "/", 3, 4},    {"a/b/c", "/", 5, 0},
      {"a/b/c", "/", 6, 0}, {"a/b/c", "/", 99, 0},  {"a/b/c", "/", 0, 2},    {"a/b/c", "/", -9, 2},
      {"a/b/c", "x", 1, 0}, {"a/b/c", "b/c", 1, 3}, {"a/b/c", "b/c/", 1, 0}, {"", "a", 1, 0},
      {"abc", "", 2, 2},    {"abc", "", 4, 0},      {"", "", 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Instr(c.s, c.find, c.start), c.expected) << c.s << " " << c.find << " " << c.start;
  EXPECT_EQ(Instr("a/b", "/"), 2);

  EXPECT_EQ(Replace("a\\b\\c", "\\", "/"), "a/b/c");
  EXPECT_EQ(Replace("aaaa", "aa", "b"), "bb");     // left to right, no overlaps
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");  // the replacement is not searched again
  // An empty search text matches nothing here and leaves the string as it is.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("abc", "abc", ""), "");
  EXPECT_EQ(Replace("abc", "x", "y"), "abc");
}

TEST(Text, CaseAndTrim) {
  EXPECT_EQ(Upper("Hero-X \xE9z"), "HERO-X \xE9Z");  // ASCII letters only
  EXPECT_EQ(Lower("Hero-X \xC9Z"), "hero-x \xC9z");
  EXPECT_EQ(Trim(" \t\r\n ab c \x01"), "ab c");
  // The explicit length keeps the zero bytes; a plain literal would end at the first one.
  EXPECT_EQ(Trim(std::string("\0x\0", 3)), "x");
  EXPECT_EQ(Trim("   "), "");
  // 0xA0 is negative where char is signed, so the comparison with 32 has to be unsigned.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // bytes above 32 stay
}

TEST(Text, TextToInt) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // The order is blanks, one sign, then an optional $ for hexadecimal or % for binary, then digits
  // up to the first that does not fit: "%102" reads binary 10 and gives 2. Too large values stay
  // at the limit instead of wrapping.
  const Case cases[] = {
      {"42", 42},
      {"  \t42", 42},
      {"+42", 42},
      {"-42", -42},
      {"42abc", 42},
      {"4 2", 4},
      {"12.9", 12},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"+$10", 16},
      {"%101", 5},
      {"-%11", -3},
      {"%102", 2},
      {"$", 0},
      {"%", 0},
      {"$g", 0},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"--5", 0},
      {"- 5", 0},
      {"inf", 0},
      {"nan", 0},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},
      {"99999999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-2147483649", INT32_MIN},
      {"-99999999999999999999999", INT32_MIN},
      {"$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFFFFFFFFFFFFFF", INT32_MAX},
      {"-$80000000", INT32_MIN},
      {"%11111111111111111111111111111111111", INT32_MAX},
      {"0007", 7},
      {"1e5", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Text, TextToLong) {
  EXPECT_EQ(TextToLong("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(TextToLong("9223372036854775808"), INT64_MAX);
  EXPECT_EQ(TextToLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(TextToLong("-99999999999999999999999"), INT64_MIN);
  EXPECT_EQ(TextToLong("$FFFFFFFFFFFFFFFFFFFF"), INT64_MAX);
  // Hexadecimal 100000000 is 2 to the 32nd, so this fails if the value passes through 32 bits.
  EXPECT_EQ(TextToLong(" -$100000000"), -4294967296LL);
  EXPECT_EQ(TextToLong("3000000000x"), 3000000000LL);
}

TEST(Text, TextToFloatAndTextToReal) {
  struct Case {
    const char* text;
    double general;  // TextToFloat
    double token;    // TextToReal
  };
  // The two readers differ only in the $ and % rows, where TextToReal gives 0. An exponent without
  // digits is ignored, overflow gives DBL_MAX and not infinity, and a zero mantissa stays zero
  // whatever the exponent.
  const Case cases[] = {
      {"1.5", 1.5, 1.5},
      {"  -2.25xyz", -2.25, -2.25},
      {"+3", 3, 3},
      {".5", 0.5, 0.5},
      {"-.5", -0.5, -0.5},
      {"5.", 5, 5},
      {".", 0, 0},
      {"-", 0, 0},
      {"1e5", 1e5, 1e5},
      {"1E-2", 0.01, 0.01},
      {"2.5e+3", 2500, 2500},
      {"1e", 1, 1},
      {"1e+", 1, 1},
      {"1ex", 1, 1},
      {"1.2.3", 1.2, 1.2},
      {"inf", 0, 0},
      {"-inf", 0, 0},
      {"nan", 0, 0},
      {"infinity", 0, 0},
      {"0x10", 0, 0},
      {"", 0, 0},
      {"abc", 0, 0},
      {"$10", 16, 0},
      {"-$10", -16, 0},
      {"%11", 3, 0},
      {"1e999", DBL_MAX, DBL_MAX},
      {"-1e999", -DBL_MAX, -DBL_MAX},
      {"1e-999", 0, 0},
      {"0.000e999", 0, 0},
      {"0.0001e-330", 0, 0},
      {"1e99999999999999999999", DBL_MAX, DBL_MAX},
  };
  for (const Case& c : cases) {
    // The comparison is exact, but 0 equals -0.0, so the sign of a zero result is not checked.
    EXPECT_EQ(TextToFloat(c.text), c.general) << '"' << c.text << '"';
    EXPECT_EQ(TextToReal(c.text), c.token) << '"' << c.text << '"';
  }
  EXPECT_EQ(TextToFloat("0.1"), 0.1);  // correctly rounded
}

TEST(Text, NumbersToText) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-17), "-17");
  // The magnitude of INT64_MIN does not fit in int64_t, so negating it first would overflow.
  EXPECT_EQ(IntToText(INT64_MIN), "-9223372036854775808");
  struct Case {
    double v;
    const char* text;
  };
  // Six significant digits with trailing zeros dropped; 1234567 needs seven, so it is rounded and
  // written with an exponent.
  const Case cases[] = {
      {1.5, "1.5"},
      {3, "3"},
      {-0.25, "-0.25"},
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333"},
      {123456, "123456"},
      {1234567, "1.23457e+06"},
      {0.0001, "0.0001"},
      {2.5e-5, "2.5e-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToText(c.v), c.text) << c.v;
  // What is printed reads back as the same value to six digits.
  EXPECT_EQ(TextToFloat(FloatToText(-12.375)), -12.375);
}

}  // namespace
