// Reading a whole source folder and the checks across its files: every level
// an exit, a door, a script or the cab leads to exists; every tile, picture,
// text line and list the levels name is there.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "worldc.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so CR and 0 bytes reach GameLines untouched. When the file
// cannot be opened, out keeps its old content, so callers must look at the result before using it.
bool ReadFile(const fs::path& p, std::string& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Lines as the game reads a text file: LF or a 0 byte ends a line, CR dropped.
std::vector<std::string> GameLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  // Tells a last line without an end mark from nothing at all: "a\nb" gives two lines and so does
  // "a\nb\n", while an empty text gives none. Empty lines in the middle are kept, because line
  // numbers are counted from this list.
  bool pending = false;
  for (char ch : text) {
    if (ch == '\n' || ch == 0) {
      lines.push_back(cur);
      cur.clear();
      pending = false;
    } else if (ch != '\r') {
      cur += ch;
      pending = true;
    }
  }
  if (pending) lines.push_back(cur);
  return lines;
}

// Accepts the plain decimal form only, so "12" and "-1" pass while "01", "+1", "-" and "1a" fail.
// Without the leading zero rule 1.txt and 01.txt would both claim level 1. Ten digits can still
// exceed an int; that is left to WcParseInt.
bool ParseLevelNumber(const std::string& stem, int& n) {
  if (stem.empty() || stem.size() > 10) return false;
  size_t i = stem[0] == '-' ? 1 : 0;
  if (i >= stem.size() || (stem[i] == '0' && stem.size() > i + 1)) return false;
  for (size_t k = i; k < stem.size(); ++k)
    if (stem[k] < '0' || stem[k] > '9') return false;
  return WcParseInt(stem, n);
}

// Width and height of a PNG from its header; false when it is no PNG.
bool PngSize(const fs::path& p, int& w, int& h) {
  // The first 24 bytes are enough: 8 of signature, 4 of chunk length, 4 of chunk type, then width
  // and height at 4 each. A shorter file fails the read.
  std::ifstream f(p, std::ios::binary);
  unsigned char b[24];
  if (!f.read(reinterpret_cast<char*>(b), 24)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (!std::equal(sig, sig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR")
    return false;
  // PNG stores its numbers high byte first, so the bytes 00 00 01 40 make 256 + 64 = 320.
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return w > 0 && h > 0;
}

// Text sets of the world: name -> lines 1..30 (index 0 unused).
struct TextSets {
  std::map<std::string, std::vector<std::string>> sets;
  // A line that exists but is empty counts as missing, so a script that would show blank text is
  // reported. The lower bound keeps out the filler at index 0.
  bool Has(const std::string& set, int line) const {
    auto it = sets.find(set);
    return it != sets.end() && line >= 1 && line < static_cast<int>(it->second.size()) &&
           !it->second[line].empty();
  }
};

// Fills t from the names listed in lang/id.sss, one name per line. Without that file it returns
// quietly and t stays empty; an error then arises only where a level or script asks for a line. A
// bad name is reported and skipped, and the rest still load.
void LoadTextSets(const WcWorld& w, TextSets& t, WcDiag& d) {
  std::string ids;
  if (!ReadFile(fs::path(w.src) / "lang" / "id.sss", ids)) return;
  std::vector<std::string> names = GameLines(ids);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    int line = static_cast<int>(i + 1);
    // The name becomes part of a path below, so it is checked before any file is opened with it.
    if (!WcSafeName(name)) {
      WcError(d, "lang/id.sss", line, "text set name \"" + name + "\" is not safe as a file name");
      continue;
    }
    std::string body;
    std::string rel = "lang/" + name + ".sss";
    if (!ReadFile(fs::path(w.src) / rel, body)) {
      WcError(d, "lang/id.sss", line, "text set \"" + name + "\" has no file " + rel);
      continue;
    }
    std::vector<std::string> lines = GameLines(body);
    // Line 1 of a set file is not read; lines 2..31 are the set's 30 lines.
    if (lines.size() > 31)
      WcError(d, rel, 32, "a text set holds at most 30 lines (after the first, unread line)");
    std::vector<std::string> set(1);
    for (size_t k = 1; k < lines.size() && k <= 30; ++k) set.push_back(lines[k]);
    t.sets.emplace(name, set);  // the first set of a name answers
  }
}

// Cuts at every single blank, so two blanks in a row give an empty word between them: "talk  5"
// becomes "talk", "", "5". The blank added at the end flushes the last word.
std::vector<std::string> ScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::string l = line + " ", cur;
  for (char ch : l) {
    if (ch == ' ') {
      words.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  while (words.size() < 5) words.push_back("");
  // At least five words come back, so the checks can read up to wd[3] on a short line without a
  // bounds test; a missing argument reads as "".
  return words;
}

// Looser than ParseLevelNumber, since leading zeros pass here. Callers use a false result to skip
// a check, not to report an error: an argument that is no number cannot be looked up.
bool PlainInt(const std::string& s, int& v) {
  if (s.empty() || s.size() > 10) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i >= s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  return WcParseInt(s, v);
}

// Holds what the checks of one level look up. WcCheckWorld must fill files, levels, texts and
// tileSizes before it calls Level, or good references would be reported as missing. It is built by
// position in braces, so the order of the fields matters, and w and d must outlive it.
struct Checker {
  const WcWorld& w;
  WcDiag& d;
  std::set<std::string> files;
  std::set<int> levels;
  TextSets texts;
  std::map<int, std::pair<int, int>> tileSizes;  // wall kind -> picture size

  bool File(const std::string& rel) const { return files.count(rel) != 0; }

  // A level that is loaded: 0 means the level after the current one.
  void Target(int from, int id, const std::string& what, const std::string& file, int line) {
    // From level 4, id 0 leads to level 5 while id 7 leads to level 7. Negative numbers are looked
    // up as they stand.
    int n = id == 0 ? from + 1 : id;
    if (!levels.count(n))
      WcError(d, file, line,
              what + " leads to level " + std::to_string(n) + ", which has no source levels/" +
                  std::to_string(n) + ".txt");
  }

  void ScriptLine(const WcLevel& lv, const std::string& l, int line) {
    const std::string& file = lv.file;
    std::vector<std::string> wd = ScriptWords(l);
    int n = 0;
    if (wd[0] == "load-lvl" && PlainInt(wd[1], n)) Target(lv.number, n, "\"load-lvl\"", file, line);
    // The named block must be in the same level; blocks of other levels do not count. A bare
    // "help" without a name is passed over.
    if (wd[0] == "help" && !wd[1].empty()) {
      bool found = false;
      for (auto& s : lv.scripts) found = found || s.name == wd[1];
      if (!found) WcError(d, file, line, "\"help\": no script block named \"" + wd[1] + "\"");
    }
    // The words that move something to a teleport target, and which word
    // holds the target's number.
    static const struct {
      const char* word;
      int arg;
    } teleWords[] = {{"hero-tele", 1}, {"use-tele", 2},      {"wall-tele", 2}, {"back-new", 2},
                     {"enem-tele", 2}, {"part-new-trig", 3}, {"subj-tele", 2}};
    for (auto& tw : teleWords)
      if (wd[0] == tw.word && PlainInt(wd[tw.arg], n)) {
        // Both the zone's kind and its id must match, and only this level's zones are searched. A
        // zone of another kind with the same id is no target.
        bool found = false;
        for (auto& z : lv.zones) found = found || (z.tip == ZONE_TELE_TARGET && z.id == n);
        if (!found)
          WcError(d, file, line,
                  "\"" + wd[0] + "\" has no target: no \"zone teletarget\" with id " +
                      std::to_string(n));
      }
    // Runs for every line whatever its first word; TextLine itself passes over words it does not
    // know.
    TextLine(wd, file, line);
  }

  // The words that show line n of a world text set, and which word holds n
  // (the set's name follows it).
  void TextLine(const std::vector<std::string>& wd, const std::string& file, int line) {
    static const struct {
      const char* word;
      int arg;
    } textWords[] = {{"area-text", 1},  {"q-name1", 1}, {"q-name2", 1},   {"talk", 1},
                     {"talk-pause", 1}, {"text", 1},    {"draw-text", 1}, {"boss-name", 2}};
    int n = 0;
    for (auto& tw : textWords) {
      if (wd[0] != tw.word || !PlainInt(wd[tw.arg], n)) continue;
      // The set name is the word after the number: in "talk 3 board" it is wd[2], in "boss-name x
      // 3 board" it is wd[3]. A new word with a later argument needs ScriptWords to pad far
      // enough.
      const std::string& set = wd[tw.arg + 1];
      if (!texts.Has(set, n))
        WcError(d, file, line, "world text set \"" + set + "\" has no line " + std::to_string(n));
    }
  }

  // Checks one level against the whole world. Every finding is added to d and the checks go on, so
  // one run shows all of a level's problems.
  void Level(const WcLevel& lv) {
    const std::string& f = lv.file;
    // Set 0 is not looked up; any other number needs an entry in useSets.
    if (lv.itemSet != 0 && !w.useSets.count(lv.itemSet))
      WcError(
          d, f, lv.itemSetLine,
          "item-image set " + std::to_string(lv.itemSet) + " has no \"use\" lines in world.txt");
    for (int t = 0; t < 5; ++t) {
      // A type with an empty name is skipped, so a level need not fill all five.
      const WcEnemyType& et = lv.types[t];
      if (!et.name.empty() && !File("monstr/" + et.name + ".png"))
        WcError(d, f, et.line, "enemy picture monstr/" + et.name + ".png does not exist");
    }
    for (auto& b : lv.backs)
      if (!File("btile/" + std::to_string(b.tip) + ".png"))
        WcError(d, f, b.line,
                "background tile " + std::to_string(b.tip) + " has no picture btile/" +
                    std::to_string(b.tip) + ".png");
    for (auto& wl : lv.walls)
      if (!File("tile/" + std::to_string(wl.tip) + ".png"))
        WcError(d, f, wl.line,
                "wall tile " + std::to_string(wl.tip) + " has no picture tile/" +
                    std::to_string(wl.tip) + ".png");
    for (auto& it : lv.items) {
      int n = 0;
      switch (it.tip) {
        case ITEM_EXIT:
          Target(lv.number, it.id, "exit gate", f, it.line);
          break;
        case ITEM_CAB_STAND:
          // This target is fixed at level -1, so the item's id plays no part and Target is not
          // used.
          if (!levels.count(-1))
            WcError(d, f, it.line, "cab stand: the cab goes to level -1, which has no source");
          break;
        case ITEM_SPAWNER:
          if (it.id > w.subjects)
            WcError(d, f, it.line,
                    "character picture " + std::to_string(it.id) + " is beyond \"subjects " +
                        std::to_string(w.subjects) + "\" in world.txt");
          break;
        case ITEM_SCRIPT:
          if (!File("item/" + std::to_string(it.id) + ".sss") &&
              !File("item/" + std::to_string(it.id) + ".png"))
            WcError(d, f, it.line,
                    "script item " + std::to_string(it.id) + " has neither item/" +
                        std::to_string(it.id) + ".sss nor a picture");
          break;
        case ITEM_BOARD:
          // The name is looked up as a line number only when it is a plain integer; any other name
          // passes without a check.
          if (PlainInt(it.name, n) && !texts.Has("board", n))
            WcError(d, f, it.line, "world text set \"board\" has no line " + it.name);
          break;
        case ITEM_TEXT_SIGN:
          if (PlainInt(it.name, n) && !texts.Has("board", n))
            WcError(d, f, it.line, "world text set \"board\" has no line " + it.name);
          break;
        case ITEM_GOLD:
          // Taking gold adds one whatever the id; the id is only the "+N"
          // its pickup shows, so any other number tells the player a lie.
          if (it.id != 0 && it.id != 1)
            WcError(d, f, it.line,
                    "gold adds 1, but id " + std::to_string(it.id) + " shows \"+" +
                        std::to_string(it.id) + "\" when it is taken: give it id 1");
          break;
        case ITEM_MAP_SIGN:
          if (PlainInt(it.name, n) && !texts.Has("worldmap", n))
            WcError(d, f, it.line, "world text set \"worldmap\" has no line " + it.name);
          break;
        default:
          break;
      }
    }
    for (auto& z : lv.zones) {
      if (z.tip == ZONE_EXIT_DOOR) Target(lv.number, z.id, "exit door", f, z.line);
      // The map shows line 1 of "worldmap" as its title.
      if (z.tip == ZONE_WORLD_MAP && !texts.Has("worldmap", 1))
        WcError(d, f, z.line, "world map: world text set \"worldmap\" has no line 1 (the title)");
      // Only ids from 2 up are tied to a file here; 0 and 1 pass without a lookup. For backgrounds
      // below, the limit is 1.
      if (z.tip == ZONE_MUSIC && z.id >= 2 && !File("music/music " + std::to_string(z.id) + ".ogg"))
        WcError(d, f, z.line,
                "music \"music/music " + std::to_string(z.id) + ".ogg\" does not exist");
      if (z.tip == ZONE_BACKGROUND && z.id >= 1 &&
          !File("back/back" + std::to_string(z.id) + ".jpg"))
        WcError(d, f, z.line,
                "background back/back" + std::to_string(z.id) + ".jpg does not exist");
    }
    for (auto& s : lv.scripts)
      for (size_t i = 0; i < s.lines.size(); ++i) ScriptLine(lv, s.lines[i], s.lineNos[i]);
    WcCheckLevelLinks(lv, d);
    static const std::vector<std::string> kNone;
    // A world may lack either set. The checks then get an empty list instead of a dereferenced end
    // iterator.
    auto board = texts.sets.find("board"), worldMap = texts.sets.find("worldmap");
    WcCheckSignsInView(lv, board != texts.sets.end() ? board->second : kNone,
                       worldMap != texts.sets.end() ? worldMap->second : kNone, tileSizes, d);
    WcCheckWaterLine(lv, tileSizes, d);
  }
};

}  // namespace

// Fills w from the source folder and goes on after most errors, so that many can be shown at once;
// only a missing folder stops it. The result is true when this call added no error, whatever d
// held before.
bool WcLoadWorld(const std::string& srcDir, WcWorld& w, WcDiag& d) {
  size_t before = d.errors.size();
  w.src = srcDir;
  std::error_code ec;
  if (!fs::is_directory(srcDir, ec)) {
    WcError(d, srcDir, 0, "not a folder");
    return false;
  }
  std::string text;
  if (!ReadFile(fs::path(srcDir) / "world.txt", text))
    WcError(d, "world.txt", 0, "missing");
  else
    WcParseWorldText(text, "world.txt", w, d);

  fs::path levelDir = fs::path(srcDir) / "levels";
  if (fs::is_directory(levelDir, ec)) {
    std::vector<fs::path> paths;
    for (auto& e : fs::directory_iterator(levelDir, ec)) paths.push_back(e.path());
    // A folder is listed in no set order, so sorting keeps the order of the messages the same on
    // every run.
    std::sort(paths.begin(), paths.end());
    for (auto& p : paths) {
      std::string rel = "levels/" + p.filename().string();
      int n = 0;
      if (p.extension() != ".txt" || !ParseLevelNumber(p.stem().string(), n)) {
        WcError(d, rel, 0, "a level source is named by its number, like levels/1.txt");
        continue;
      }
      WcLevel lv;
      // The number comes from the file name and is set before parsing, so the level carries it
      // when the parser gets it.
      lv.number = n;
      if (!ReadFile(p, text)) {
        WcError(d, rel, 0, "cannot be read");
        continue;
      }
      WcParseLevelText(text, rel, lv, d);
      // A level is kept even when its text had errors. Otherwise each exit leading to it would be
      // reported too, as if the level did not exist.
      w.levels.push_back(lv);
    }
    // Paths sort as text, which puts 10.txt before 2.txt; this puts the levels in number order.
    std::sort(w.levels.begin(), w.levels.end(),
              [](const WcLevel& a, const WcLevel& b) { return a.number < b.number; });
  }
  if (w.levels.empty()) WcError(d, "levels", 0, "the world has no level");

  // The map is optional: without map.txt, hasMap is not set and no error is made.
  if (ReadFile(fs::path(srcDir) / "map.txt", text)) {
    w.hasMap = true;
    WcParseMapText(text, "map.txt", w.signs, d);
  }

  // Everything else is copied as it is.
  for (auto it = fs::recursive_directory_iterator(srcDir, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string rel = fs::relative(it->path(), srcDir, ec).generic_string();
    if (it->is_directory()) {
      // Level sources are parsed above, not copied, so the walk does not enter that folder. Only
      // the top one matches; a "levels" folder deeper down is copied like any other.
      if (rel == "levels") it.disable_recursion_pending();
      continue;
    }
    if (rel == "world.txt" || rel == "map.txt") continue;
    if (!WcSafeRelPath(rel)) {
      WcError(d, rel, 0, "file name is not safe inside the world folder");
      continue;
    }
    w.copied.push_back(rel);
  }
  std::sort(w.copied.begin(), w.copied.end());
  return d.errors.size() == before;
}

// Expects w as WcLoadWorld filled it, since w.copied stands for the files that exist. It reads the
// disk again only for picture sizes, text sets and scripts.
bool WcCheckWorld(const WcWorld& w, WcDiag& d) {
  size_t before = d.errors.size();
  Checker c{w, d, {}, {}, {}, {}};
  c.files.insert(w.copied.begin(), w.copied.end());
  // Sizes are gathered for kinds 0 to 200. A kind whose picture is missing or no PNG gets no
  // entry, so users of tileSizes must allow for a gap.
  for (int kind = 0; kind <= 200; ++kind) {
    int tw = 0, th = 0;
    const std::string png = "tile/" + std::to_string(kind) + ".png";
    if (c.File(png) && PngSize(fs::path(w.src) / png, tw, th)) c.tileSizes[kind] = {tw, th};
  }
  // All numbers go in before any level is checked, because an exit may lead to a level that comes
  // later in the list.
  for (auto& lv : w.levels) c.levels.insert(lv.number);
  LoadTextSets(w, c.texts, d);

  // Files the compiler writes itself must not come from the source too.
  std::set<std::string> written = {"data.pak",      "map.dat",       "tile/pro.dat",
                                   "subj/init.dat", "blob/init.dat", "bin/init.dat"};
  // Set 3, for instance, adds "use/init3.dat".
  for (auto& [set, list] : w.useSets) written.insert("use/init" + std::to_string(set) + ".dat");
  for (auto& ds : w.descriptors) {
    std::string dat = ds.path + ".dat";
    // insert reports false when the name is already there, which is how a repeated descriptor is
    // found. The set must be complete before the copied files are compared with it below.
    if (!written.insert(dat).second)
      WcError(d, "world.txt", ds.line, "a second descriptor for " + ds.path);
    std::string png = ds.path + ".png";
    int pw = 0, ph = 0;
    if (!c.File(png)) {
      WcError(d, "world.txt", ds.line, "picture " + png + " does not exist");
    } else if (!PngSize(fs::path(w.src) / png, pw, ph)) {
      WcError(d, "world.txt", ds.line, png + " is not a PNG picture");
    } else if (static_cast<long long>(pw / ds.w) * (ph / ds.h) < ds.count) {
      // Only whole cells count: a 100x64 picture with 32x32 cells holds 3 * 2 = 6, so a count of 7
      // is reported here. The product is taken as long long so that large sizes do not overflow.
      WcError(d, "world.txt", ds.line,
              png + " (" + std::to_string(pw) + "x" + std::to_string(ph) + ") holds fewer than " +
                  std::to_string(ds.count) + " cells of " + std::to_string(ds.w) + "x" +
                  std::to_string(ds.h));
    }
  }
  for (auto& f : w.copied)
    if (written.count(f) || f.rfind("level/", 0) == 0)
      WcError(d, f, 0, "this file is written by the compiler; remove it from the source");
  // Both bin/0 and bin/1 must have a descriptor; neither is optional.
  for (int j = 0; j <= 1; ++j) {
    std::string p = "bin/" + std::to_string(j);
    bool found = false;
    for (auto& ds : w.descriptors) found = found || ds.path == p;
    if (!found)
      WcError(
          d, "world.txt", 0,
          "the quest picture " + p + ".png needs its descriptor: \"cells " + p + " W H COUNT\"");
  }
  for (auto& tp : w.tileProps)
    if (!c.File("tile/" + std::to_string(tp.kind) + ".png"))
      WcError(d, "world.txt", tp.line,
              "wall tile " + std::to_string(tp.kind) + " has no picture tile/" +
                  std::to_string(tp.kind) + ".png");
  for (auto& [set, list] : w.useSets)
    for (auto& e : list)
      if (!c.File("use/" + e.name + ".png"))
        WcError(d, "world.txt", e.line, "item picture use/" + e.name + ".png does not exist");

  for (auto& lv : w.levels) c.Level(lv);
  for (auto& s : w.signs)
    if (!c.levels.count(s.stage))
      WcError(d, "map.txt", s.line,
              "sign of stage " + std::to_string(s.stage) + ": that level has no source");

  // World scripts copied as they are may load levels and show texts too.
  for (auto& f : w.copied) {
    // The length test comes first because substr would be given a wrapped position for a name
    // under four characters. Files under lang/ share the ending but hold text sets, not script
    // lines.
    if (f.size() < 4 || f.substr(f.size() - 4) != ".sss" || f.rfind("lang/", 0) == 0) continue;
    std::string body;
    if (!ReadFile(fs::path(w.src) / f, body)) continue;
    std::vector<std::string> lines = GameLines(body);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> wd = ScriptWords(lines[i]);
      int n = 0;
      // Level 0 means the next one after the current level, and a shared script has no level of
      // its own to count from, so 0 is passed over here. ScriptLine can resolve it, as it knows
      // its level.
      if (wd[0] == "load-lvl" && PlainInt(wd[1], n) && n != 0 && !c.levels.count(n))
        WcError(d, f, static_cast<int>(i + 1),
                "\"load-lvl\" leads to level " + std::to_string(n) + ", which has no source");
      c.TextLine(wd, f, static_cast<int>(i + 1));
    }
  }
  return d.errors.size() == before;
}
