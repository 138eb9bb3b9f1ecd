// Bounded little-endian reading from a buffer and appending to one.
#include "platform/platform.h"
#include "world/world.h"

ByteReader MakeByteReader(const uint8_t* data, size_t size) {
  ByteReader r;
  r.data = data;
  r.size = data ? size : 0;
  return r;
}

size_t BytesLeft(const ByteReader& r) {
  if (r.failed || r.pos >= r.size) return 0;
  return r.size - r.pos;
}

// Claims n bytes; on a shortfall the reader fails and nothing is claimed.
static const uint8_t* Take(ByteReader& r, size_t n) {
  if (r.failed) return nullptr;
  if (BytesLeft(r) < n) {
    r.failed = true;
    r.pos = r.size;
    return nullptr;
  }
  const uint8_t* p = r.data + r.pos;
  r.pos += n;
  return p;
}

int ReadByte(ByteReader& r) {
  const uint8_t* p = Take(r, 1);
  return p ? p[0] : 0;
}

int32_t ReadInt(ByteReader& r) {
  const uint8_t* p = Take(r, 4);
  if (!p) return 0;
  uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return static_cast<int32_t>(v);
}

int64_t ReadLong(ByteReader& r) {
  const uint8_t* p = Take(r, 8);
  if (!p) return 0;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return static_cast<int64_t>(v);
}

std::string ReadByteString(ByteReader& r, int32_t length) {
  if (length <= 0) return std::string();
  const uint8_t* p = Take(r, static_cast<size_t>(length));
  if (!p) return std::string();
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
}

std::string ReadStr(ByteReader& r) {
  int32_t length = ReadInt(r);
  return ReadByteString(r, length);
}

// As every text line: at the end of the data it is the empty line, never a
// failure (a last area name may be empty with no line end after it).
std::string ReadLine(ByteReader& r) {
  std::string line;
  while (r.pos < r.size) {
    uint8_t c = r.data[r.pos++];
    if (c == '\n' || c == 0) break;
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
  return line;
}

void WriteByte(std::vector<uint8_t>& out, int v) { out.push_back(static_cast<uint8_t>(v & 0xFF)); }

void WriteInt(std::vector<uint8_t>& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void WriteLong(std::vector<uint8_t>& out, int64_t v) {
  uint64_t u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void WriteByteString(std::vector<uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

void WriteStr(std::vector<uint8_t>& out, const std::string& text) {
  WriteInt(out, static_cast<int32_t>(text.size()));
  WriteByteString(out, text);
}
