// Every entry under a folder with what it is: a file's content, a link's
// target, a folder's name; two snapshots compare equal when nothing under the
// folder was written, added, removed or replaced.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot SnapshotTree(const std::string& root) {
  namespace fs = std::filesystem;
  TreeSnapshot out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    std::string rel = fs::relative(p, root, ec).string();
    if (it->is_symlink(ec)) {
      out[rel] = "link " + fs::read_symlink(p, ec).string();
    } else if (it->is_directory(ec)) {
      out[rel] = "folder";
    } else {
      // The size and a hash of the bytes keep a failure's message short.
      std::ifstream in(p, std::ios::binary);
      std::string bytes(std::istreambuf_iterator<char>(in), {});
      out[rel] = "file " + std::to_string(bytes.size()) + " bytes, hash " +
                 std::to_string(std::hash<std::string>()(bytes));
    }
  }
  return out;
}
