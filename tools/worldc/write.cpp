// Writing the world folder: the level files in their exact layout with the
// signed trailer, map.dat, data.pak, the "/"-lists and descriptors, and the
// copied files.
#include <filesystem>
#include <fstream>

#include "worldc.h"

namespace fs = std::filesystem;

namespace {

// Shifting the unsigned copy puts the low byte first whatever the host's byte order, and keeps
// negative values well defined: -2 becomes FE FF FF FF.
void PutInt(Bytes& b, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutLong(Bytes& b, int64_t v) {
  uint64_t u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Keeps only the low eight bits, so 256 would be written as 0.
void PutByte(Bytes& b, int v) { b.push_back(static_cast<uint8_t>(v)); }

// The length counts bytes, not characters, and no terminator follows; "ab" takes six bytes.
void PutStr(Bytes& b, const std::string& s) {
  PutInt(b, static_cast<int32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

bool WriteBytes(const fs::path& p, const void* data, size_t n, WcDiag& d) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  if (f) f.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
  if (!f) {
    WcError(d, p.string(), 0, "cannot be written");
    return false;
  }
  return true;
}

bool WriteText(const fs::path& p, const std::string& s, WcDiag& d) {
  return WriteBytes(p, s.data(), s.size(), d);
}

}  // namespace

// The file's size (trailer included) and the sum of i * byte[i] over the
// bytes before the trailer, in 32-bit wrap-around, as two Longs; the sum is
// sign-extended from its 32 bits.
void WcAppendTrailer(Bytes& b) {
  uint32_t sum = 0;
  // Unsigned arithmetic makes the wrap-around well defined. Bytes 5, 7, 9 give 0*5 + 1*7 + 2*9 =
  // 25.
  for (size_t i = 0; i < b.size(); ++i) sum += static_cast<uint32_t>(i) * b[i];
  // Taken before the first PutLong, which makes b grow; three bytes of content give 19.
  int64_t n = static_cast<int64_t>(b.size()) + 16;
  PutLong(b, n);
  // The step through int32_t does the sign extension: a sum of FFFFFFFF becomes -1 and is stored
  // as eight FF bytes.
  PutLong(b, static_cast<int64_t>(static_cast<int32_t>(sum)));
}

// Sections follow each other without tags or offsets, so changing the order or width of one field
// shifts everything after it. The trailer must come last, since it sums all bytes before it.
Bytes WcLevelBytes(const WcLevel& lv) {
  Bytes b;
  // 1. Script blocks: the name and 24 lines each.
  PutInt(b, static_cast<int32_t>(lv.scripts.size()));
  for (auto& s : lv.scripts) {
    PutStr(b, s.name);
    // Short scripts are padded with empty strings so that each block holds exactly 24; lines past
    // the 24th would be dropped.
    for (int i = 0; i < 24; ++i) PutStr(b, i < static_cast<int>(s.lines.size()) ? s.lines[i] : "");
  }
  // 2. Header: two unused Ints and the item-image set.
  PutInt(b, 0);
  PutInt(b, 0);
  PutInt(b, lv.itemSet);
  // 3. Enemy types 1..5.
  for (auto& t : lv.types) {
    // No count precedes these records, because the array always has five.
    PutInt(b, t.ai);
    PutStr(b, t.name);
    PutInt(b, t.shot);
    PutInt(b, t.coll);
    PutInt(b, t.hp);
  }
  // 4. Background pieces.
  PutInt(b, static_cast<int32_t>(lv.backs.size()));
  for (auto& p : lv.backs) {
    PutInt(b, p.tip);
    PutInt(b, p.x);
    PutInt(b, p.y);
  }
  // 5. Walls.
  PutInt(b, static_cast<int32_t>(lv.walls.size()));
  for (auto& w : lv.walls) {
    PutInt(b, w.tip);
    PutInt(b, w.x);
    PutInt(b, w.y);
    PutByte(b, w.ext);
    // A plain wall takes 13 bytes; with the extension and the name "ab" it takes 13 + 9 + 2 = 24.
    if (w.ext == 1) {
      PutInt(b, w.pro);
      PutByte(b, w.hide);
      PutStr(b, w.name);
    }
  }
  // 6. Items.
  PutInt(b, static_cast<int32_t>(lv.items.size()));
  for (auto& it : lv.items) {
    PutInt(b, it.tip);
    PutInt(b, it.x);
    PutInt(b, it.y);
    PutByte(b, it.ext);
    if (it.ext == 1) {
      PutInt(b, it.id);
      PutByte(b, it.hide);
      PutStr(b, it.name);
    }
  }
  // 7. Zones.
  PutInt(b, static_cast<int32_t>(lv.zones.size()));
  for (auto& z : lv.zones) {
    PutInt(b, z.tip);
    PutInt(b, z.x);
    PutInt(b, z.y);
    PutInt(b, z.id);
  }
  // 8. Enemies.
  PutInt(b, static_cast<int32_t>(lv.enemies.size()));
  for (auto& e : lv.enemies) {
    PutInt(b, e.tip);
    PutInt(b, e.x);
    PutInt(b, e.y);
  }
  // 9. Areas: area 1 with its y and width, then the names of the others,
  // each name a line ended by LF.
  PutInt(b, static_cast<int32_t>(lv.areas.size()));
  for (size_t i = 0; i < lv.areas.size(); ++i) {
    // The y and size of later areas are not stored. Areas "A" and "B" give the count 2, the first
    // one's y and size, then "A\nB\n".
    if (i == 0) {
      PutInt(b, lv.areas[0].y);
      PutInt(b, lv.areas[0].size);
    }
    // Written without a length, so a name containing LF would read as two names.
    b.insert(b.end(), lv.areas[i].name.begin(), lv.areas[i].name.end());
    b.push_back('\n');
  }
  // 10. The trailer.
  WcAppendTrailer(b);
  return b;
}

// Unlike a level, the map gets no trailer: three signs make 4 + 3 * 16 = 52 bytes.
Bytes WcMapBytes(const std::vector<WcSign>& signs) {
  Bytes b;
  PutInt(b, static_cast<int32_t>(signs.size()));
  for (auto& s : signs) {
    PutInt(b, s.x);
    PutInt(b, s.y);
    PutInt(b, s.stage);
    PutInt(b, s.kind);
  }
  return b;
}

bool WcWriteWorld(const WcWorld& w, const std::string& outDir, WcDiag& d) {
  // Writing goes on after a failed file so that one run collects all faults; comparing with this
  // count tells whether this call added any.
  size_t before = d.errors.size();
  fs::path out(outDir);
  std::error_code ec;
  // Only an older compiled world (or nothing) is replaced, never another folder.
  if (fs::exists(out, ec)) {
    if (!fs::is_directory(out, ec)) {
      WcError(d, outDir, 0, "exists and is not a folder");
      return false;
    }
    // data.pak is the mark of a compiled world; an empty folder passes without it.
    if (!fs::is_empty(out, ec) && !fs::exists(out / "data.pak", ec)) {
      WcError(d, outDir, 0, "holds files but no data.pak; refusing to replace it");
      return false;
    }
    for (auto& e : fs::directory_iterator(out, ec)) fs::remove_all(e.path(), ec);
  }
  fs::create_directories(out, ec);

  // Written first, so a run that fails on a later file still leaves the mark that lets the next
  // run replace the folder.
  WriteText(out / "data.pak", std::to_string(w.flag) + "\n" + w.title + "\n", d);
  for (auto& lv : w.levels) {
    Bytes b = WcLevelBytes(lv);
    WriteBytes(out / "level" / (std::to_string(lv.number) + ".lvl"), b.data(), b.size(), d);
  }
  // A map without signs still produces a file, holding just the count 0.
  if (w.hasMap) {
    Bytes b = WcMapBytes(w.signs);
    WriteBytes(out / "map.dat", b.data(), b.size(), d);
  }
  // "/"-lists end with a "*" line.
  std::string pro;
  // A property of kind 3 and value 1 becomes the line "3/1"; with no properties the file is only
  // the "*" line.
  for (auto& tp : w.tileProps)
    pro += std::to_string(tp.kind) + "/" + std::to_string(tp.value) + "\n";
  WriteText(out / "tile" / "pro.dat", pro + "*\n", d);
  for (auto& [set, list] : w.useSets) {
    std::string s;
    for (auto& e : list) s += std::to_string(e.slot) + "/" + e.name + "\n";
    WriteText(out / "use" / ("init" + std::to_string(set) + ".dat"), s + "*\n", d);
  }
  WriteText(out / "subj" / "init.dat", std::to_string(w.subjects) + "\n", d);
  WriteText(out / "blob" / "init.dat", std::to_string(w.blobs) + "\n", d);
  WriteText(out / "bin" / "init.dat", std::to_string(w.packMode) + "\n", d);
  for (auto& ds : w.descriptors) {
    std::string s =
        std::to_string(ds.w) + "\n" + std::to_string(ds.h) + "\n" + std::to_string(ds.count) + "\n";
    if (ds.hasExtra) s += std::to_string(ds.extra) + "\n";
    // The extension is appended, not substituted, so a dot already in the path survives.
    WriteText(out / (ds.path + ".dat"), s, d);
  }
  // Copies come last and overwrite, so a source file with the same path as a generated one wins.
  for (auto& rel : w.copied) {
    fs::create_directories((out / rel).parent_path(), ec);
    fs::copy_file(fs::path(w.src) / rel, out / rel, fs::copy_options::overwrite_existing, ec);
    if (ec) WcError(d, rel, 0, "cannot be copied: " + ec.message());
  }
  return d.errors.size() == before;
}

bool WcCompileWorld(const std::string& srcDir, const std::string& outDir, WcDiag& d) {
  WcWorld w;
  WcLoadWorld(srcDir, w, d);
  // Tests the whole list, not the load's result, so d must arrive empty: a fault left from an
  // earlier call also stops the compile.
  if (!d.errors.empty()) return false;
  if (!WcCheckWorld(w, d)) return false;
  return WcWriteWorld(w, outDir, d);
}

// An empty result is unambiguous, since even a level without records yields 156 bytes of counts,
// header, enemy types and trailer.
Bytes WcCompileLevelText(const std::string& text, const std::string& file, WcDiag& d) {
  WcLevel lv;
  if (!WcParseLevelText(text, file, lv, d)) return {};
  return WcLevelBytes(lv);
}
