// Paths and folders. Game paths use "\" between names and were authored on a
// file system that ignores letter case; here "\" becomes "/" and a path that
// does not exist as written is matched name by name without regard to case.
// "incbin::" paths name built-in files and are never translated.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/internal.h"
#include "platform/platform.h"

struct TDirectory {
  std::vector<std::string> names;
  size_t next = 0;
};

namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

bool IsFolder(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

unsigned char FoldCase(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return a[i] == 0 && i == b.size();
}

// The entry of dir whose name equals name without regard to case; when there
// are several, the first in byte order, so the choice never depends on the
// order the file system lists them in. "" when there is none.
std::string FindFolded(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.c_str());
  if (!d) return "";
  std::string best;
  while (dirent* e = readdir(d)) {
    if (!SameIgnoringCase(e->d_name, name)) continue;
    if (best.empty() || std::strcmp(e->d_name, best.c_str()) < 0) best = e->d_name;
  }
  closedir(d);
  return best;
}

// Every entry of a folder but "." and ".." (raw disk path).
bool ListFolder(const std::string& dir, std::vector<std::string>* out) {
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    out->push_back(e->d_name);
  }
  closedir(d);
  std::sort(out->begin(), out->end());
  return true;
}

// mkdir -p on a disk path; true when the folder exists afterwards.
bool MakeFolders(const std::string& p) {
  if (p.empty()) return false;
  for (size_t i = 1; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != '/') continue;
    std::string prefix = p.substr(0, i);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return IsFolder(p);
}

bool CopyRegularFile(const std::string& from, const std::string& to, mode_t mode) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) return false;
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode & 0777);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; done < n && ok;) {
      ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0)
        ok = false;
      else
        done += w;
    }
    if (!ok) break;
  }
  close(in);
  if (close(out) != 0) ok = false;
  return ok;
}

// Symbolic links are copied as nothing and devices or pipes are skipped: a
// profile or installation tree holds only folders and plain files.
bool CopyTree(const std::string& from, const std::string& to) {
  if (!MakeFolders(to)) return false;
  std::vector<std::string> names;
  if (!ListFolder(from, &names)) return false;
  bool ok = true;
  for (const std::string& n : names) {
    std::string src = from + "/" + n, dst = to + "/" + n;
    struct stat st;
    if (lstat(src.c_str(), &st) != 0) {
      ok = false;
    } else if (S_ISDIR(st.st_mode)) {
      ok = CopyTree(src, dst) && ok;
    } else if (S_ISREG(st.st_mode)) {
      ok = CopyRegularFile(src, dst, st.st_mode) && ok;
    }
  }
  return ok;
}

// Removes a folder and everything under it. Links are removed, never
// followed, so a link inside a profile folder cannot lead the removal out.
bool RemoveTree(const std::string& dir) {
  std::vector<std::string> names;
  if (!ListFolder(dir, &names)) return false;
  bool ok = true;
  for (const std::string& n : names) {
    std::string p = dir + "/" + n;
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) {
      ok = false;
    } else if (S_ISDIR(st.st_mode)) {
      ok = RemoveTree(p) && ok;
    } else if (unlink(p.c_str()) != 0) {
      ok = false;
    }
  }
  return rmdir(dir.c_str()) == 0 && ok;
}

std::string RealPathOf(const std::string& p) {
  char* r = realpath(p.c_str(), nullptr);
  if (!r) return "";
  std::string s = r;
  std::free(r);
  return s;
}

// The walks below, by the path as written ("/" between names): scripts ask
// for the same few names every frame, and each walk lists folders. Whatever
// changes the tree through the calls of this layer drops them, and so does
// loading a world or a level; a path that exists as written never gets here.
std::unordered_map<std::string, std::string> g_folded;
const size_t kFoldedMax = 4096;  // names made up on the fly must not pile up

std::string WalkFolded(const std::string& p) {
  std::string out;
  size_t i = 0;
  if (p[0] == '/') {
    out = "/";
    i = 1;
  }
  bool matching = true;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string comp = p.substr(i, j - i);
    if (matching && !comp.empty() && comp != "." && comp != ".." && !Exists(out + comp)) {
      std::string found = FindFolded(out.empty() ? "." : out, comp);
      if (found.empty())
        matching = false;
      else
        comp = found;
    }
    out += comp;
    if (j < p.size()) out += '/';
    i = j + 1;
  }
  return out;
}

}  // namespace

void ForgetResolvedPaths() { g_folded.clear(); }

// For a path that is about to be created the same walk applies: the part that
// exists is matched without regard to case and the rest is kept as written.
std::string ResolvePath(const std::string& path) {
  if (IsIncbinPath(path)) return path;
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty() || Exists(p)) return p;
  auto known = g_folded.find(p);
  if (known != g_folded.end()) return known->second;
  if (g_folded.size() >= kFoldedMax) g_folded.clear();
  return g_folded[p] = WalkFolded(p);
}

int PathKind(const std::string& path) {
  std::string name;
  if (IsIncbinPath(path, &name)) return FindEmbeddedFile(name, nullptr, nullptr) ? 1 : 0;
  struct stat st;
  if (stat(ResolvePath(path).c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return 2;
  return S_ISREG(st.st_mode) ? 1 : 0;  // pipes and devices are nothing the game can read
}

// The listing is taken whole when the folder is opened and handed out in byte
// order of the names, with "." and ".." first as the system lists them, so
// what a caller sees never depends on the file system's own order.
TDirectoryPtr OpenDirectory(const std::string& path) {
  if (IsIncbinPath(path)) return nullptr;
  std::vector<std::string> names;
  if (!ListFolder(ResolvePath(path), &names)) return nullptr;
  auto d = std::make_shared<TDirectory>();
  d->names = {".", ".."};
  d->names.insert(d->names.end(), names.begin(), names.end());
  return d;
}

std::string NextDirEntry(const TDirectoryPtr& d) {
  if (!d || d->next >= d->names.size()) return "";
  return d->names[d->next++];
}

void CloseDirectory(TDirectoryPtr& d) { d.reset(); }

// Creates the missing parents too; true when the folder exists afterwards.
bool MakeDirectory(const std::string& path) {
  if (IsIncbinPath(path)) return false;
  TreeChange change;
  return MakeFolders(ResolvePath(path));
}

bool CopyDirectory(const std::string& from, const std::string& to) {
  if (IsIncbinPath(from) || IsIncbinPath(to)) return false;
  TreeChange change;
  std::string src = ResolvePath(from), dst = ResolvePath(to);
  if (!IsFolder(src)) return false;
  // A copy into its own tree would never end.
  std::string realSrc = RealPathOf(src);
  bool existed = Exists(dst);
  if (!MakeFolders(dst)) return false;
  std::string realDst = RealPathOf(dst);
  if (realSrc.empty() || realDst.empty() || realDst == realSrc ||
      realDst.compare(0, realSrc.size() + 1, realSrc + "/") == 0) {
    if (!existed) rmdir(dst.c_str());
    return false;
  }
  return CopyTree(src, dst);
}

bool DeleteDirectory(const std::string& path) {
  if (IsIncbinPath(path)) return false;
  TreeChange change;
  std::string p = ResolvePath(path);
  struct stat st;
  if (p.empty() || lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return RemoveTree(p);
}

bool DeleteFile(const std::string& path) {
  if (IsIncbinPath(path)) return false;
  TreeChange change;
  std::string p = ResolvePath(path);
  struct stat st;
  if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(p.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (IsIncbinPath(from) || IsIncbinPath(to)) return false;
  TreeChange change;
  return rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return "";
  return buf;
}

bool ChangeDirectory(const std::string& path) {
  if (IsIncbinPath(path) || path.empty()) return false;
  TreeChange change;
  return chdir(ResolvePath(path).c_str()) == 0;
}

std::string ExecutableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return CurrentDirectory();
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return CurrentDirectory();
  return slash == 0 ? "/" : p.substr(0, slash);
}
