// A fresh folder under /tmp for one test, removed with everything in it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"

class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/zalvora-test-XXXXXX";
    if (mkdtemp(tmpl)) path_ = tmpl;
    EXPECT_FALSE(path_.empty());
  }
  ~TempFolder() {
    if (!path_.empty()) DeleteDirectory(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& rest) const { return path_ + "/" + rest; }

  // Writes a file below the folder ("/" separators), creating its folders.
  void Write(const std::string& rel, const std::string& bytes) const {
    std::string full = path_ + "/" + rel;
    // Folders exactly as written (MakeDirectory would reuse a folder that
    // differs only in case).
    for (size_t i = path_.size() + 1; i < full.size(); ++i)
      if (full[i] == '/') mkdir(full.substr(0, i).c_str(), 0777);
    FILE* f = std::fopen(full.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string Read(const std::string& rel) const {
    std::string out;
    FILE* f = std::fopen((path_ + "/" + rel).c_str(), "rb");
    if (!f) return "<missing>";
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
  }

 private:
  std::string path_;
};
