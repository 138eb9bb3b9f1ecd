// The signed trailer of level files, profile saves and the high-score file.
// It catches damage, not tampering: anyone can recompute it, so what it
// guards is still parsed with a bounded reader.
#include <algorithm>

#include "platform/platform.h"
#include "world/world.h"

uint32_t SignedSum(const uint8_t* data, size_t count) {
  uint32_t sum = 0;
  // The index weight makes the order count: bytes 5, 7, 2 give 0*5 + 1*7 + 2*2 = 11, while 5, 2, 7
  // give 16.
  for (size_t i = 0; i < count; ++i) sum += static_cast<uint32_t>(i) * data[i];
  return sum;
}

bool SignBuffer(std::vector<uint8_t>& bytes) {
  if (bytes.size() < kTrailerSize) return false;
  size_t body = bytes.size() - kTrailerSize;
  // The old trailer is left out of the sum, so signing an already signed buffer again gives the
  // same bytes.
  uint32_t sum = SignedSum(bytes.data(), body);
  std::vector<uint8_t> trailer;
  WriteLong(trailer, static_cast<int64_t>(bytes.size()));
  // The cast through int32_t extends the sign: a sum of 0xFFFFFFFF is stored as -1, eight 0xFF
  // bytes.
  WriteLong(trailer, static_cast<int64_t>(static_cast<int32_t>(sum)));
  std::copy(trailer.begin(), trailer.end(), bytes.begin() + static_cast<ptrdiff_t>(body));
  return true;
}

int VerifySignedBuffer(const uint8_t* data, size_t size) {
  if (!data || size < kTrailerSize) return 0;
  size_t body = size - kTrailerSize;
  ByteReader r = MakeByteReader(data + body, kTrailerSize);
  uint32_t storedSize = static_cast<uint32_t>(ReadLong(r));
  uint32_t storedSum = static_cast<uint32_t>(ReadLong(r));
  if (storedSum != SignedSum(data, body)) return 0;
  if (storedSize != static_cast<uint32_t>(size)) return 1;
  return 2;
}

bool ReadFileBounded(const std::string& path, size_t limit, std::vector<uint8_t>* out) {
  if (!out || PathKind(path) != 1) return false;
  TStreamPtr s = OpenFileRead(path);
  if (!s) return false;
  int64_t length = StreamLength(s);
  // The negative test must come first, since the cast would turn -1 into a huge unsigned length.
  if (length < 0 || static_cast<uint64_t>(length) > limit) {
    CloseFileStream(s);
    return false;
  }
  out->resize(static_cast<size_t>(length));
  // An empty file skips the read and still succeeds with an empty buffer.
  size_t got = out->empty() ? 0 : StreamRead(s, out->data(), out->size());
  CloseFileStream(s);
  // After a short read, out keeps just the bytes that arrived, though the result is false.
  out->resize(got);
  return got == static_cast<size_t>(length);
}

bool SignFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kSignedFileLimit, &bytes)) return false;
  // The file must already end in a placeholder or old trailer, because its last 16 bytes are
  // overwritten.
  if (!SignBuffer(bytes)) return false;
  return WriteFileAtomic(path, bytes.data(), bytes.size());
}

int VerifySignedFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kSignedFileLimit, &bytes)) return 0;
  return VerifySignedBuffer(bytes.data(), bytes.size());
}

int VerifySignedBuffer(const std::vector<uint8_t>& bytes) {
  return VerifySignedBuffer(bytes.data(), bytes.size());
}
