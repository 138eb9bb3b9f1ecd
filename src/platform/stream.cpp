// Streams: a file on disk or a read-only block of memory (a built-in file,
// used in place, or a buffer the stream owns). Every read is bounded: a read
// past the end gives 0 or the bytes that were there and leaves the stream at
// its end, so a damaged file can only end a reader early.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/internal.h"
#include "platform/platform.h"

struct TStream {
  // Disk: stdio needs a seek between a read and a write, so the last kind of
  // access is remembered. pos and size are tracked here, size growing with
  // the writes, so the end test costs no system call.
  FILE* file = nullptr;
  bool writable = false;
  int lastOp = 0;  // 0 none or seek, 1 read, 2 write
  bool failed = false;
  // Memory (mem points into owned or at a registered built-in file).
  const uint8_t* mem = nullptr;
  std::vector<uint8_t> owned;
  int64_t pos = 0;
  int64_t size = 0;

  ~TStream() {
    if (file) fclose(file);
  }
};

namespace {

// Opens a regular file on disk; pipes, devices and folders are refused
// (O_NONBLOCK keeps a pipe from stalling the open itself).
TStreamPtr OpenDisk(const std::string& path, int flags, const char* mode, bool writable) {
  std::string p = ResolvePath(path);
  int fd = open(p.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* f = fdopen(fd, mode);
  if (!f) {
    close(fd);
    return nullptr;
  }
  auto s = std::make_shared<TStream>();
  s->file = f;
  s->writable = writable;
  s->size = (flags & O_TRUNC) ? 0 : static_cast<int64_t>(st.st_size);
  return s;
}

TStreamPtr OpenEmbedded(const std::string& name) {
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!FindEmbeddedFile(name, &data, &size)) return nullptr;
  auto s = std::make_shared<TStream>();
  s->mem = data;
  s->size = static_cast<int64_t>(size);
  return s;
}

size_t RawRead(TStream* s, void* buf, size_t n) {
  if (!s || n == 0 || s->pos >= s->size) return 0;
  size_t left = static_cast<size_t>(s->size - s->pos);
  if (n > left) n = left;
  size_t got = 0;
  if (s->file) {
    if (s->lastOp == 2) fseeko(s->file, static_cast<off_t>(s->pos), SEEK_SET);
    s->lastOp = 1;
    got = fread(buf, 1, n, s->file);
    if (got < n) {  // the file shrank under us: treat what is left as gone
      s->pos += static_cast<int64_t>(got);
      s->size = s->pos;
      return got;
    }
  } else if (s->mem) {
    std::copy(s->mem + s->pos, s->mem + s->pos + static_cast<int64_t>(n),
              static_cast<uint8_t*>(buf));
    got = n;
  }
  s->pos += static_cast<int64_t>(got);
  return got;
}

int RawByte(TStream* s) {
  uint8_t b;
  return RawRead(s, &b, 1) == 1 ? b : -1;
}

size_t RawWrite(TStream* s, const void* buf, size_t n) {
  if (!s || !s->file || !s->writable || n == 0) return 0;
  if (s->lastOp == 1) fseeko(s->file, static_cast<off_t>(s->pos), SEEK_SET);
  s->lastOp = 2;
  size_t put = fwrite(buf, 1, n, s->file);
  if (put < n) s->failed = true;
  s->pos += static_cast<int64_t>(put);
  if (s->pos > s->size) s->size = s->pos;
  return put;
}

uint64_t ReadLittle(const TStreamPtr& s, int bytes) {
  uint8_t b[8];
  if (RawRead(s.get(), b, static_cast<size_t>(bytes)) != static_cast<size_t>(bytes)) return 0;
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

void WriteLittle(const TStreamPtr& s, uint64_t v, int bytes) {
  uint8_t b[8];
  for (int i = 0; i < bytes; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  RawWrite(s.get(), b, static_cast<size_t>(bytes));
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

TStreamPtr OpenFileRead(const std::string& path) {
  std::string name;
  if (IsIncbinPath(path, &name)) return OpenEmbedded(name);
  return OpenDisk(path, O_RDONLY, "rb", false);
}

TStreamPtr OpenFileWrite(const std::string& path) {
  if (IsIncbinPath(path)) return nullptr;
  TreeChange change;
  return OpenDisk(path, O_WRONLY | O_CREAT | O_TRUNC, "wb", true);
}

// A built-in file opens read-only here as well: writes to it do nothing.
TStreamPtr OpenFileStream(const std::string& path) {
  std::string name;
  if (IsIncbinPath(path, &name)) return OpenEmbedded(name);
  TreeChange change;
  return OpenDisk(path, O_RDWR | O_CREAT, "r+b", true);
}

TStreamPtr OpenMemoryStream(std::vector<uint8_t> bytes) {
  auto s = std::make_shared<TStream>();
  s->owned = std::move(bytes);
  s->mem = s->owned.data();
  s->size = static_cast<int64_t>(s->owned.size());
  return s;
}

void CloseFileStream(TStreamPtr& s) {
  if (s && s->file) {
    fclose(s->file);
    s->file = nullptr;
  }
  s.reset();
}

int ReadU8(const TStreamPtr& s) {
  int b = RawByte(s.get());
  return b < 0 ? 0 : b;
}
int32_t ReadI32(const TStreamPtr& s) { return static_cast<int32_t>(ReadLittle(s, 4)); }
int64_t ReadI64(const TStreamPtr& s) { return static_cast<int64_t>(ReadLittle(s, 8)); }
void WriteU8(const TStreamPtr& s, int v) { WriteLittle(s, static_cast<uint64_t>(v), 1); }
void WriteI32(const TStreamPtr& s, int32_t v) {
  WriteLittle(s, static_cast<uint64_t>(static_cast<uint32_t>(v)), 4);
}
void WriteI64(const TStreamPtr& s, int64_t v) { WriteLittle(s, static_cast<uint64_t>(v), 8); }

std::string ReadTextLine(const TStreamPtr& s) {
  std::string line;
  for (;;) {
    int b = RawByte(s.get());
    if (b < 0 || b == '\n' || b == 0) break;
    if (b != '\r') line += static_cast<char>(b);
  }
  return line;
}

std::string ReadByteString(const TStreamPtr& s, int length) {
  if (!s || length <= 0 || s->pos >= s->size) return "";
  // Never more than the stream holds, whatever length a damaged file claims.
  int64_t n = std::min<int64_t>(length, s->size - s->pos);
  std::string out(static_cast<size_t>(n), '\0');
  out.resize(RawRead(s.get(), out.data(), out.size()));
  return out;
}

void WriteByteString(const TStreamPtr& s, const std::string& text) {
  RawWrite(s.get(), text.data(), text.size());
}

bool StreamAtEnd(const TStreamPtr& s) { return !s || s->pos >= s->size; }
int64_t StreamLength(const TStreamPtr& s) { return s ? s->size : 0; }
int64_t StreamPos(const TStreamPtr& s) { return s ? s->pos : 0; }

// Within 0..length; a writable file may also be positioned beyond its end.
bool StreamSeek(const TStreamPtr& s, int64_t pos) {
  if (!s || pos < 0) return false;
  if (pos > s->size && !(s->file && s->writable)) return false;
  if (s->file) {
    if (fseeko(s->file, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
    s->lastOp = 0;
  }
  s->pos = pos;
  return true;
}

size_t StreamRead(const TStreamPtr& s, void* buf, size_t n) { return RawRead(s.get(), buf, n); }
size_t StreamWrite(const TStreamPtr& s, const void* buf, size_t n) {
  return RawWrite(s.get(), buf, n);
}

bool StreamFlush(const TStreamPtr& s) {
  if (!s) return false;
  if (!s->file) return true;  // memory: nothing to deliver
  if (fflush(s->file) != 0 || ferror(s->file)) s->failed = true;
  return !s->failed;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out) {
  if (!out) return false;
  TStreamPtr s = OpenFileRead(path);
  if (!s) return false;
  if (!s->file) {
    if (s->mem)
      out->assign(s->mem, s->mem + s->size);
    else
      out->clear();
    return true;
  }
  out->resize(static_cast<size_t>(s->size));
  out->resize(RawRead(s.get(), out->data(), out->size()));
  return !ferror(s->file);
}

// The temporary name of a write of base: "." base ".tmp" pid "-" count.
static std::string WriteFileName(const std::string& base, pid_t pid, unsigned count) {
  return "." + base + ".tmp" + std::to_string(pid) + "-" + std::to_string(count);
}

static bool AllDigits(const std::string& s, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The writer's process of a name WriteFileName made; 0 for any other name.
static long WriterOf(const std::string& name) {
  if (name.size() < 8 || name[0] != '.') return 0;
  size_t tmp = name.rfind(".tmp");
  if (tmp == std::string::npos || tmp < 2) return 0;
  size_t dash = name.find('-', tmp + 4);
  if (dash == std::string::npos || !AllDigits(name, tmp + 4, dash) ||
      !AllDigits(name, dash + 1, name.size()) || dash - (tmp + 4) > 9)
    return 0;
  return std::strtol(name.c_str() + tmp + 4, nullptr, 10);
}

int RemoveStaleWriteFiles(const std::string& folder) {
  if (folder.empty() || IsIncbinPath(folder)) return 0;
  TreeChange change;
  int dfd = open(ResolvePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dfd < 0) return 0;
  DIR* d = fdopendir(dfd);
  if (!d) {
    close(dfd);
    return 0;
  }
  std::vector<std::string> stale;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    const long pid = WriterOf(name);
    if (pid <= 0) continue;
    // A writer still running (another copy of the game) keeps its file; a
    // number we now carry ourselves was an earlier run's.
    if (pid != getpid() && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    struct stat st;
    if (fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    stale.push_back(name);
  }
  int removed = 0;
  for (const std::string& name : stale)
    if (unlinkat(dfd, name.c_str(), 0) == 0) ++removed;
  closedir(d);  // closes dfd too
  return removed;
}

static void (*g_writeStageHook)(int) = nullptr;
void SetWriteStageHookForTest(void (*hook)(int stage)) { g_writeStageHook = hook; }
static void WriteStage(int stage) {
  if (g_writeStageHook) g_writeStageHook(stage);
}

// The old file stays whole until the rename: a crash or a full disk leaves
// either the old bytes or the new ones, never a mixture.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
  if (IsIncbinPath(path) || path.empty() || (!data && size > 0)) return false;
  TreeChange change;
  std::string target = ResolvePath(path);
  struct stat st;
  bool hadTarget = stat(target.c_str(), &st) == 0;
  if (hadTarget && !S_ISREG(st.st_mode)) return false;
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) return false;

  static unsigned counter = 0;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = dir + "/" + WriteFileName(base, getpid(), ++counter);
    fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  WriteStage(WRITE_STAGE_CREATED);
  if (hadTarget) fchmod(fd, st.st_mode & 07777);  // keep the old file's permissions
  bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
  if (ok) WriteStage(WRITE_STAGE_SYNCED);
  if (close(fd) != 0) ok = false;
  if (ok) ok = rename(tmp.c_str(), target.c_str()) == 0;
  if (ok) WriteStage(WRITE_STAGE_RENAMED);
  if (!ok) {
    unlink(tmp.c_str());
    return false;
  }
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {  // make the rename itself durable; best effort
    fsync(dfd);
    close(dfd);
  }
  return true;
}
