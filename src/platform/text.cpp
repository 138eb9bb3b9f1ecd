// Byte strings and the locale-free number readers and writers. Positions are
// 1-based; out-of-range positions and lengths clamp instead of failing, the
// way BASIC string functions behave.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/platform.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

int DigitValue(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9')
    d = c - '0';
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  return d >= 0 && d < base ? d : -1;
}

// Blanks, a sign, then "$" hexadecimal, "%" binary or decimal digits, read up
// to the first character that does not belong; saturates at -limit-1 and limit.
int64_t ReadInteger(const std::string& s, uint64_t limit) {
  size_t i = SkipBlanks(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$')
    base = 16, ++i;
  else if (i < s.size() && s[i] == '%')
    base = 2, ++i;
  const uint64_t cap = negative ? limit + 1 : limit;
  uint64_t mag = 0;
  bool over = false;
  for (; i < s.size(); ++i) {
    int d = DigitValue(s[i], base);
    if (d < 0) break;
    const uint64_t ud = static_cast<uint64_t>(d), ub = static_cast<uint64_t>(base);
    if (over || mag > (cap - ud) / ub)
      over = true;  // the rest of the digits are still read
    else
      mag = mag * ub + ud;
  }
  if (over) mag = cap;
  if (!negative) return static_cast<int64_t>(mag);
  return mag == 0 ? 0 : -static_cast<int64_t>(mag - 1) - 1;
}

// Decimal real at s[i..]: digits with an optional point and an optional
// exponent; an "e" not followed by digits is not part of the number.
double ReadDecimal(const std::string& s, size_t i, bool negative) {
  const size_t start = i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    size_t j = i + 1;
    while (j < s.size() && IsDigit(s[j])) ++j, ++fracDigits;
    if (intDigits + fracDigits > 0) i = j;
  }
  if (intDigits + fracDigits == 0) return 0;
  const size_t mantissaEnd = i;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      for (; j < s.size() && IsDigit(s[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  double v = 0;
  auto r = std::from_chars(s.data() + start, s.data() + i, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: which one follows from the
    // position of the first significant digit.
    long magnitude = exponent;
    size_t k = start;
    while (k < mantissaEnd && (s[k] == '0' || s[k] == '.')) ++k;
    if (k == mantissaEnd) return 0;
    size_t point = s.find('.', start);
    if (point == std::string::npos || point >= mantissaEnd) point = mantissaEnd;
    magnitude += k < point ? static_cast<long>(point - k) : -static_cast<long>(k - point - 1);
    v = magnitude > 0 ? DBL_MAX : 0.0;
  } else if (r.ec != std::errc()) {
    v = 0;
  }
  return negative ? -v : v;
}

double ReadReal(const std::string& s, bool hexAndBinary) {
  size_t i = SkipBlanks(s, 0);
  bool negative = false;
  size_t signAt = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (hexAndBinary && i < s.size() && (s[i] == '$' || s[i] == '%'))
    return static_cast<double>(ReadInteger(s.substr(signAt), INT64_MAX));
  return ReadDecimal(s, i, negative);
}

}  // namespace

std::string Mid(const std::string& s, int start, int length) {
  const int64_t n = static_cast<int64_t>(s.size());
  int64_t from = start;
  // A negative length reads to the end; positions before 1 count into a
  // given length, as in BASIC: Mid("abc", 0, 2) is "a".
  int64_t to = length < 0 ? n + 1 : static_cast<int64_t>(start) + length;
  if (from < 1) from = 1;
  if (to > n + 1) to = n + 1;
  if (to <= from) return "";
  return s.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from));
}

std::string Left(const std::string& s, int n) {
  if (n <= 0) return "";
  return s.substr(0, std::min(s.size(), static_cast<size_t>(n)));
}

std::string Right(const std::string& s, int n) {
  if (n <= 0) return "";
  size_t k = std::min(s.size(), static_cast<size_t>(n));
  return s.substr(s.size() - k);
}

// An empty find is found at start itself.
int Instr(const std::string& s, const std::string& find, int start) {
  if (start < 1) start = 1;
  if (static_cast<size_t>(start) > s.size()) return 0;
  size_t at = s.find(find, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at + 1);
}

std::string Replace(const std::string& s, const std::string& find, const std::string& with) {
  if (find.empty()) return s;
  std::string out;
  size_t from = 0;
  for (size_t at; (at = s.find(find, from)) != std::string::npos; from = at + find.size()) {
    out.append(s, from, at - from);
    out += with;
  }
  out.append(s, from, std::string::npos);
  return out;
}

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

int32_t TextToInt(const std::string& s) { return static_cast<int32_t>(ReadInteger(s, INT32_MAX)); }
int64_t TextToLong(const std::string& s) { return ReadInteger(s, INT64_MAX); }
double TextToFloat(const std::string& s) { return ReadReal(s, true); }
double TextToReal(const std::string& s) { return ReadReal(s, false); }

std::string IntToText(int64_t v) { return std::to_string(v); }

// Six significant digits with trailing zeros dropped, switching to an
// exponent only beyond that precision (the C "%g" form, written without the
// locale): 1.5 -> "1.5", 3 -> "3", -0.25 -> "-0.25", 1234567 -> "1.23457e+06".
// Negative zero prints as "0".
std::string FloatToText(double v) {
  if (v == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}
