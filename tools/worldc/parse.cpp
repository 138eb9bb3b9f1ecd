// Reading the source texts: world.txt, levels/<n>.txt and map.txt. Each line
// is a directive word followed by fields, given in order or as key=value;
// checks that need only the one file are made here.
#include <climits>
#include <cstdlib>
#include <set>

#include "worldc.h"

// Appends one fault as "file:line: message"; a line of 0 or less drops the number, which the
// whole-file checks use when no single line is to blame. The parse functions below judge success
// by the growth of d.errors, so a fault must be recorded here to make them fail.
void WcError(WcDiag& d, const std::string& file, int line, const std::string& msg) {
  if (line > 0)
    d.errors.push_back(file + ":" + std::to_string(line) + ": " + msg);
  else
    d.errors.push_back(file + ": " + msg);
}

namespace {

// One word of a line. `count=3` becomes key "count" with value "3"; `26` becomes an empty key with
// value "26". Token 0 holds the directive word.
struct Tok {
  std::string key;  // empty for a positional field
  std::string value;
};

// Where a fault gets reported: built anew for each source line and handed to the helpers, so they
// need not track the line themselves. It holds references, so the file name and the WcDiag must
// outlive it.
struct Ctx {
  const std::string& file;
  int line;
  WcDiag& d;
  void Err(const std::string& msg) const { WcError(d, file, line, msg); }
};

// Splits one line into its words; a word may be quoted ("two words" or
// key="two words"); a word starting with '#' ends the line.
bool Tokenize(const std::string& s, std::vector<Tok>& out, const Ctx& c) {
  out.clear();
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // '#' is tested only where a word starts, so `a#b` stays one word. Leaving here at the end of
    // the text also keeps trailing blanks from adding an empty word.
    if (i >= s.size() || s[i] == '#') break;
    std::string word;
    bool quoted = false;
    size_t eq = std::string::npos;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
      if (s[i] == '"') {
        // A quote runs to the next quote mark, with no escape for one inside. The text between is
        // copied unexamined, so blanks, '#' and '=' in it are plain characters, and `name="a b"c`
        // gives the value `a bc`.
        size_t close = s.find('"', i + 1);
        if (close == std::string::npos) {
          c.Err("unclosed quote");
          return false;
        }
        word += s.substr(i + 1, close - i - 1);
        quoted = true;
        i = close + 1;
        continue;
      }
      // The first '=' splits key from value unless a quoted part came before it in the word:
      // `name=a=b` gives key "name" and value "a=b", while `"a=b"` stays positional. The position
      // is counted in `word`, which holds no quote marks, so it still fits when the word is cut
      // below.
      if (s[i] == '=' && eq == std::string::npos && !quoted) eq = word.size();
      word += s[i++];
    }
    Tok t;
    // A word starting with '=' has no key, so it is kept whole as a positional value.
    if (eq != std::string::npos && eq > 0) {
      t.key = word.substr(0, eq);
      t.value = word.substr(eq + 1);
    } else {
      t.value = word;
    }
    out.push_back(t);
  }
  return true;
}

// The fields of one directive: positional fields take the names of `order`
// in turn; named fields must be in `order` or `extra`.
struct Fields {
  std::map<std::string, std::string> v;
  bool Has(const std::string& k) const { return v.count(k) != 0; }
  std::string Str(const std::string& k, const std::string& def = "") const {
    auto it = v.find(k);
    return it == v.end() ? def : it->second;
  }
};

// Callers skip lines without tokens first, because toks[0] is read for the messages. A refused
// field is reported and left out, but the loop goes on, so one line can yield several faults.
// Positional fields take the next name in `order` whatever named fields came before: with order
// kind, x, y, the fields `x=5 3 4` give 3 to kind and 4 to x, which is then reported as given
// twice.
bool GetFields(const std::vector<Tok>& toks, const std::vector<std::string>& order,
               const std::vector<std::string>& extra, Fields& f, const Ctx& c) {
  size_t pos = 0;
  bool ok = true;
  for (size_t i = 1; i < toks.size(); ++i) {
    std::string key = toks[i].key;
    if (key.empty()) {
      if (pos >= order.size()) {
        c.Err("too many fields for \"" + toks[0].value + "\": \"" + toks[i].value + "\"");
        ok = false;
        continue;
      }
      key = order[pos++];
    } else {
      bool known = false;
      for (auto& k : order) known = known || k == key;
      for (auto& k : extra) known = known || k == key;
      if (!known) {
        c.Err("unknown field \"" + key + "\" for \"" + toks[0].value + "\"");
        ok = false;
        continue;
      }
    }
    if (f.Has(key)) {
      c.Err("field \"" + key + "\" given twice");
      ok = false;
      continue;
    }
    f.v[key] = toks[i].value;
  }
  return ok;
}

// A missing field yields `def` and counts as success, so callers use Require for fields that must
// be there. After bad text `out` also holds `def`, because WcParseInt writes its result only on
// success.
bool IntField(const Fields& f, const std::string& k, int def, int& out, const Ctx& c) {
  out = def;
  if (!f.Has(k)) return true;
  if (!WcParseInt(f.Str(k), out)) {
    c.Err("field \"" + k + "\" is not a whole number: \"" + f.Str(k) + "\"");
    return false;
  }
  return true;
}

// Tests presence, not content: `x=` passes here with an empty value and is refused later by
// IntField. Every missing field is reported, not just the first.
bool Require(const Fields& f, const std::vector<std::string>& keys, const std::string& what,
             const Ctx& c) {
  bool ok = true;
  for (auto& k : keys)
    if (!f.Has(k)) {
      c.Err(what + " needs the field \"" + k + "\"");
      ok = false;
    }
  return ok;
}

// Both ends are allowed. Callers that write `InRange(...) && ok` put the call first on purpose:
// with `ok` in front, an earlier failure would skip the call and its message.
bool InRange(int v, int lo, int hi, const std::string& what, const Ctx& c) {
  if (v >= lo && v <= hi) return true;
  c.Err(what + " " + std::to_string(v) + " is out of range " + std::to_string(lo) + ".." +
        std::to_string(hi));
  return false;
}

// A kind by number or by its name in the table.
bool KindField(const Fields& f, bool item, int& out, const Ctx& c) {
  std::string s = f.Str("kind");
  // A number is held only against the range, so it needs no entry in the name table. The lookups
  // return 0 for an unknown name, which works as a failure mark because valid kinds start at 1.
  if (WcParseInt(s, out)) {
    return item ? InRange(out, 1, ITEM_KIND_MAX, "item kind", c)
                : InRange(out, 1, ZONE_KIND_MAX, "zone kind", c);
  }
  out = item ? WcItemKindByName(s) : WcZoneKindByName(s);
  if (out == 0) {
    c.Err(std::string("unknown ") + (item ? "item" : "zone") + " kind \"" + s + "\"");
    return false;
  }
  return true;
}

// Text stored in a file as one byte per character: no line breaks or 0 bytes.
bool PlainText(const std::string& s, const std::string& what, const Ctx& c) {
  for (unsigned char ch : s)
    if (ch == '\n' || ch == '\r' || ch == 0) {
      c.Err(what + " holds a line break or a 0 byte");
      return false;
    }
  if (s.size() > 4096) {
    c.Err(what + " is longer than 4096 characters");
    return false;
  }
  return true;
}

// Text made only of blanks comes back empty, since `a` stops at `b`.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Blank lines are kept as empty entries, so entry n is source line n + 1, which the callers rely
// on for their messages. A final line without a line break is kept too, while a text ending in one
// adds no extra entry.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char ch : text) {
    if (ch == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else if (ch != '\r') {
      cur += ch;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// The words a script line is cut into (at single blanks, the line ending in
// one), counted as the game's runner counts them.
int ScriptWordCount(const std::string& line) {
  std::string l = line;
  if (l.empty() || l.back() != ' ') l += ' ';
  int n = 0;
  // Each blank closes a word, so two in a row count an empty word between them: "a  b" gives 3. An
  // empty line becomes a single blank and counts as 1.
  for (char ch : l) n += ch == ' ';
  return n;
}

}  // namespace

// Accepts an optional sign followed by decimal digits and nothing else; blanks, an empty text or a
// lone sign fail. `v` is untouched on failure, which IntField relies on to keep its default.
bool WcParseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i >= s.size()) return false;
  long long n = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    n = n * 10 + (s[i] - '0');
    // Stopping as soon as the digits pass 2147483648 keeps `n` far from overflowing, however long
    // the text is. The limit is one above INT_MAX so that "-2147483648" gets through; the same
    // digits without the minus are refused by the INT_MAX test after the loop.
    if (n > 2147483648LL) return false;
  }
  if (neg) n = -n;
  if (n < INT_MIN || n > INT_MAX) return false;
  v = static_cast<int>(n);
  return true;
}

// A name that becomes part of a path: no folder separators, drive marks,
// parent steps or 0 bytes (the game refuses those too).
bool WcSafeName(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
  if (s.find("..") != std::string::npos) return false;
  for (unsigned char ch : s)
    if (ch == '/' || ch == '\\' || ch == ':' || ch == 0 || ch < 32 || ch == '"') return false;
  return true;
}

// A relative path inside the world folder, "/" separated, each part safe.
bool WcSafeRelPath(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.back() == '/') return false;
  size_t start = 0;
  // Cuts the path at each '/' and tests the parts in turn: "pics/a.png" is checked as "pics", then
  // as "a.png". An empty part, as in "a//b", fails in WcSafeName. The 64-byte limit therefore
  // holds for each part, not for the whole path.
  while (start <= s.size()) {
    size_t slash = s.find('/', start);
    std::string part =
        s.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!WcSafeName(part)) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// ---------------------------------------------------------------------------
// world.txt
// ---------------------------------------------------------------------------
bool WcParseWorldText(const std::string& text, const std::string& file, WcWorld& w, WcDiag& d) {
  // `d` may already hold faults from elsewhere, so success means that this call added none, not
  // that the list is empty.
  size_t before = d.errors.size();
  std::vector<std::string> lines = SplitLines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    Ctx c{file, static_cast<int>(n + 1), d};
    std::vector<Tok> toks;
    if (!Tokenize(lines[n], toks, c) || toks.empty()) continue;
    const std::string& word = toks[0].value;
    Fields f;
    if (word == "title") {
      // The rest of the line, as written: the title keys the saved progress.
      std::string rest = Trim(lines[n]);
      // Drops the 5 letters of "title". The text is taken from the raw line and not from the
      // tokens, so inner blanks, quote marks and '#' stay part of the title.
      rest = Trim(rest.substr(5));
      if (rest.empty()) c.Err("the title is empty");
      PlainText(rest, "the title", c);
      w.title = rest;
      w.titleLine = c.line;
    } else if (word == "flag") {
      if (GetFields(toks, {"value"}, {}, f, c) && Require(f, {"value"}, "flag", c))
        if (IntField(f, "value", 0, w.flag, c)) w.flagLine = c.line;
    } else if (word == "tile") {
      WcTileProp p;
      p.line = c.line;
      if (!GetFields(toks, {"kind", "prop"}, {}, f, c) || !Require(f, {"kind", "prop"}, "tile", c))
        continue;
      if (IntField(f, "kind", 0, p.kind, c) && IntField(f, "prop", 0, p.value, c) &&
          InRange(p.kind, 1, 200, "wall kind", c) && InRange(p.value, 0, 2, "wall property", c))
        w.tileProps.push_back(p);
    } else if (word == "use") {
      int set = 0;
      WcUseEntry e;
      e.line = c.line;
      if (!GetFields(toks, {"set", "slot", "name"}, {}, f, c) ||
          !Require(f, {"set", "slot", "name"}, "use", c))
        continue;
      if (!IntField(f, "set", 0, set, c) || !IntField(f, "slot", 0, e.slot, c)) continue;
      e.name = f.Str("name");
      bool ok = InRange(set, 1, 1000000, "item-image set", c);
      // The slot is checked even when the set was bad, so both faults show in one run.
      ok = InRange(e.slot, 1, 54, "item-image slot", c) && ok;
      if (!WcSafeName(e.name)) {
        c.Err("picture name \"" + e.name + "\" is not safe as a file name");
        ok = false;
      }
      // Indexing the map creates the set, so this waits until the whole entry has passed; a
      // refused line leaves no empty set behind.
      if (ok) w.useSets[set].push_back(e);
    } else if (word == "subjects" || word == "blobs" || word == "packmode") {
      int v = 0;
      if (!GetFields(toks, {"value"}, {}, f, c) || !Require(f, {"value"}, word, c) ||
          !IntField(f, "value", 0, v, c))
        continue;
      // packmode takes any int, while the two counts are held to 0..1000.
      if (word == "packmode") {
        w.packMode = v;
      } else if (InRange(v, 0, 1000, word, c)) {
        (word == "subjects" ? w.subjects : w.blobs) = v;
      }
    } else if (word == "cells") {
      WcDescriptor ds;
      ds.line = c.line;
      if (!GetFields(toks, {"path", "w", "h", "count", "extra"}, {}, f, c) ||
          !Require(f, {"path", "w", "h", "count"}, "cells", c))
        continue;
      ds.path = f.Str("path");
      // IntField gives 0 for a missing `extra`, so this flag is what tells a written `extra=0`
      // from none at all.
      ds.hasExtra = f.Has("extra");
      if (!IntField(f, "w", 0, ds.w, c) || !IntField(f, "h", 0, ds.h, c) ||
          !IntField(f, "count", 0, ds.count, c) || !IntField(f, "extra", 0, ds.extra, c))
        continue;
      bool ok = InRange(ds.w, 1, 4096, "cell width", c);
      ok = InRange(ds.h, 1, 4096, "cell height", c) && ok;
      ok = InRange(ds.count, 1, 1000, "cell count", c) && ok;
      if (!WcSafeRelPath(ds.path)) {
        c.Err("picture path \"" + ds.path + "\" is not safe inside the world folder");
        ok = false;
      }
      if (ok) w.descriptors.push_back(ds);
    } else {
      c.Err("unknown directive \"" + word + "\"");
    }
  }
  // Lines count from 1, so 0 still means that no title was met. A title line with empty text sets
  // titleLine as well and is reported once, as empty, not also as missing.
  if (w.titleLine == 0) WcError(d, file, 0, "no title line (the title keys the saved progress)");
  return d.errors.size() == before;
}

// ---------------------------------------------------------------------------
// levels/<n>.txt
// ---------------------------------------------------------------------------
namespace {

// Handles the directives that add to one level. The `area` member carries over from line to line:
// each accepted area line changes how the x of the objects after it is read, so the order of lines
// in the source matters.
struct LevelParser {
  WcLevel& lv;
  WcDiag& d;
  int area = 0;  // 0: coordinates are the game's; n: local to area n

  // x of a source object: local to the current area section, if any.
  bool PlaceX(int local, int& x, const Ctx& c) {
    if (area == 0) {
      x = local;
      return true;
    }
    // Area n starts at -(n - 1) * 1124, so areas run to the left. In area 2 a local x of 100
    // becomes 100 - 1124 = -1024, and WcAreaAt gives 2097 / 1124 + 1 = 2, which matches. A local x
    // of 1074 becomes -50, which belongs to area 1, and is refused. Area 1 itself has no
    // right-hand limit in this test, since WcAreaAt returns 1 for every x from -50 up.
    long long gx = static_cast<long long>(local) + WcAreaLeft(area);
    if (gx < INT_MIN || gx > INT_MAX || WcAreaAt(static_cast<int>(gx)) != area) {
      c.Err("x " + std::to_string(local) + " lies outside area " + std::to_string(area) +
            " (local x runs from -50 to 1073)");
      return false;
    }
    x = static_cast<int>(gx);
    return true;
  }

  // count=, dx=, dy=: the object repeated along a row.
  bool Repeat(const Fields& f, int& count, int& dx, int& dy, const Ctx& c) {
    if (!IntField(f, "count", 1, count, c) || !IntField(f, "dx", 0, dx, c) ||
        !IntField(f, "dy", 0, dy, c))
      return false;
    // Bounds the loops of the callers: one line adds at most 1000 objects, and a count of 0 is a
    // fault rather than a way to add none.
    return InRange(count, 1, 1000, "count", c);
  }

  // Gives the place of copy i of a repeated object. The offset is applied to the local x before
  // PlaceX, so each copy is tested against the area by itself, and a row that runs over the edge
  // fails at the first copy outside.
  bool Position(const Fields& f, int i, int dx, int dy, int& x, int& y, const Ctx& c) {
    int lx = 0, ly = 0;
    if (!IntField(f, "x", 0, lx, c) || !IntField(f, "y", 0, ly, c)) return false;
    // The product is taken in long long because dx and dy may be any int and i goes up to 999.
    long long rx = lx + static_cast<long long>(dx) * i, ry = ly + static_cast<long long>(dy) * i;
    if (rx < INT_MIN / 2 || rx > INT_MAX / 2 || ry < INT_MIN / 2 || ry > INT_MAX / 2) {
      c.Err("position out of range");
      return false;
    }
    y = static_cast<int>(ry);
    return PlaceX(static_cast<int>(rx), x, c);
  }

  void Back(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    int kind = 0, count = 1, dx = 0, dy = 0;
    if (!GetFields(toks, {"kind", "x", "y"}, {"count", "dx", "dy"}, f, c) ||
        !Require(f, {"kind", "x", "y"}, "back", c) || !IntField(f, "kind", 0, kind, c) ||
        !Repeat(f, count, dx, dy, c) || !InRange(kind, 0, 200, "background tile kind", c))
      return;
    for (int i = 0; i < count; ++i) {
      WcBack b;
      b.tip = kind;
      b.line = c.line;
      // Copies already added stay in the level when a later one fails, but the recorded fault
      // makes the whole parse return false. Stopping here also gives one message instead of one
      // for each remaining copy.
      if (!Position(f, i, dx, dy, b.x, b.y, c)) return;
      lv.backs.push_back(b);
    }
  }

  void Wall(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    WcWall w;
    w.line = c.line;
    int count = 1, dx = 0, dy = 0;
    if (!GetFields(toks, {"kind", "x", "y", "pro", "hide", "name"}, {"ext", "count", "dx", "dy"}, f,
                   c) ||
        !Require(f, {"kind", "x", "y"}, "wall", c))
      return;
    // Giving any of these fields turns ext on by default: `name=foo` alone yields ext 1, and a
    // bare wall yields 0. Writing `ext=0` next to a name is refused below, as the name would not
    // be written.
    bool extra = f.Has("pro") || f.Has("hide") || f.Has("name");
    if (!IntField(f, "kind", 0, w.tip, c) || !IntField(f, "pro", 0, w.pro, c) ||
        !IntField(f, "hide", 0, w.hide, c) || !IntField(f, "ext", extra ? 1 : 0, w.ext, c) ||
        !Repeat(f, count, dx, dy, c))
      return;
    w.name = f.Str("name");
    bool ok = InRange(w.tip, 0, 200, "wall kind", c);
    ok = InRange(w.pro, 0, 3, "wall pro", c) && ok;
    ok = InRange(w.hide, 0, 2, "wall hide", c) && ok;
    ok = InRange(w.ext, 0, 255, "extension flag", c) && ok;
    ok = PlainText(w.name, "the wall name", c) && ok;
    if (extra && w.ext != 1) {
      c.Err("pro, hide and name are written only with ext=1");
      ok = false;
    }
    if (!ok) return;
    for (int i = 0; i < count; ++i) {
      // A fresh copy of the checked wall for each step; only x and y differ, and all copies keep
      // the same source line.
      WcWall r = w;
      if (!Position(f, i, dx, dy, r.x, r.y, c)) return;
      lv.walls.push_back(r);
    }
  }

  void Item(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    WcItem it;
    it.line = c.line;
    int count = 1, dx = 0, dy = 0;
    if (!GetFields(toks, {"kind", "x", "y", "id", "hide", "name"}, {"ext", "count", "dx", "dy"}, f,
                   c) ||
        !Require(f, {"kind", "x", "y"}, "item", c))
      return;
    bool extra = f.Has("id") || f.Has("hide") || f.Has("name");
    if (!KindField(f, true, it.tip, c) || !IntField(f, "id", 0, it.id, c) ||
        !IntField(f, "hide", 0, it.hide, c) || !IntField(f, "ext", extra ? 1 : 0, it.ext, c) ||
        !Repeat(f, count, dx, dy, c))
      return;
    it.name = f.Str("name");
    bool ok = InRange(it.ext, 0, 255, "extension flag", c);
    ok = PlainText(it.name, "the item name", c) && ok;
    if (extra && it.ext != 1) {
      c.Err("id, hide and name are written only with ext=1");
      ok = false;
    }
    // An automatic pad's hide may name the one level it works in.
    ok = (it.tip == ITEM_AUTO_PAD ? InRange(it.hide, 0, 255, "item hide", c)
                                  : InRange(it.hide, 0, 2, "item hide", c)) &&
         ok;
    // ItemId chooses its rule by it.tip, so it must come after KindField has filled that in.
    ok = ItemId(it, c) && ok;
    if (!ok) return;
    for (int i = 0; i < count; ++i) {
      WcItem r = it;
      if (!Position(f, i, dx, dy, r.x, r.y, c)) return;
      lv.items.push_back(r);
    }
  }

  // Ids and names that index the game's fixed tables.
  bool ItemId(const WcItem& it, const Ctx& c) {
    int n = 0;
    // Where the range starts at 1, as for cups, vehicles and spawners, the default id 0 fails, so
    // the source must give an id. Locks, keys, bags and script items may leave it out and get 0.
    switch (it.tip) {
      case ITEM_CUP:
        return InRange(it.id, 1, 25, "cup id", c);
      case ITEM_LOCK:
        return InRange(it.id, 0, 2, "lock key id", c);
      case ITEM_KEY:
        return InRange(it.id, 0, 2, "key id", c);
      case ITEM_VEHICLE:
        return InRange(it.id, 1, 20, "vehicle id", c);
      case ITEM_SPAWNER:
        return InRange(it.id, 1, 1000, "character picture id", c);
      case ITEM_BAG:
        return InRange(it.id, 0, 20, "bag id", c);
      case ITEM_SCRIPT:
        return InRange(it.id, 0, 20, "script item id", c);
      case ITEM_TRIGGER:
        // Only an empty name is caught here. Whether the block exists is checked once the whole
        // file is read, because the block may come after the trigger.
        if (it.name.empty()) {
          c.Err("a trigger needs the name of a script block");
          return false;
        }
        return true;
      case ITEM_MAP_SIGN:
      case ITEM_TEXT_SIGN:
        // The line number travels as text in the name field, so it is parsed just for this check
        // and the name is stored as written.
        if (!WcParseInt(it.name, n)) {
          c.Err("a sign's name must be a text line number 1..30");
          return false;
        }
        return InRange(n, 1, 30, "sign text line", c);
      case ITEM_BOARD:
        if (it.name.empty() || it.name == "rating") return true;
        if (!WcParseInt(it.name, n)) {
          c.Err("a board sign's name must be empty, \"rating\" or a line number 1..30");
          return false;
        }
        return InRange(n, 1, 30, "board text line", c);
      default:
        return true;
    }
  }

  void Zone(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    WcZone z;
    z.line = c.line;
    if (!GetFields(toks, {"kind", "x", "y", "id"}, {}, f, c) ||
        !Require(f, {"kind", "x", "y"}, "zone", c) || !KindField(f, false, z.tip, c) ||
        !IntField(f, "id", 0, z.id, c) || !Position(f, 0, 0, 0, z.x, z.y, c))
      return;
    bool ok = true;
    switch (z.tip) {
      case ZONE_MUSIC:
        ok = InRange(z.id, 0, 20, "music slot", c);
        break;
      case ZONE_BACKGROUND:
        ok = InRange(z.id, 0, 20, "background picture", c);
        break;
      case ZONE_GENERATOR:
      case ZONE_GENERATOR5:
        // The check over the whole file uses id - 1 as an index into lv.types, so this range must
        // hold before the zone is stored. A generator without an id gets 0 and is refused.
        ok = InRange(z.id, 1, 5, "enemy type", c);
        break;
      case ZONE_RATING:
        ok = InRange(z.id, 0, 100, "rating points", c);
        break;
      case ZONE_EXIT_RIDE:
      case ZONE_PATH:
      case ZONE_GROUP:
      case ZONE_STARTER:
      case ZONE_USE_STARTER:
        // Matches the groups 0..10 that links.cpp counts with kMoverGroups; change both together.
        ok = InRange(z.id, 0, 10, "mover group", c);
        break;
      default:
        break;
    }
    if (ok) lv.zones.push_back(z);
  }

  void Enemy(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    WcEnemy e;
    e.line = c.line;
    if (!GetFields(toks, {"type", "x", "y"}, {}, f, c) ||
        !Require(f, {"type", "x", "y"}, "enemy", c) || !IntField(f, "type", 0, e.tip, c) ||
        !InRange(e.tip, 1, 5, "enemy type", c) || !Position(f, 0, 0, 0, e.x, e.y, c))
      return;
    // The type has passed 1..5 by now, which lets the later check index lv.types with it directly.
    lv.enemies.push_back(e);
  }

  void Type(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    int t = 0;
    WcEnemyType et;
    et.line = c.line;
    if (!GetFields(toks, {"type", "ai", "name", "shot", "coll", "hp"}, {}, f, c) ||
        !Require(f, {"type"}, "type", c) || !IntField(f, "type", 0, t, c) ||
        !InRange(t, 1, 5, "enemy type", c) || !IntField(f, "ai", 0, et.ai, c) ||
        !IntField(f, "shot", 0, et.shot, c) || !IntField(f, "coll", 0, et.coll, c) ||
        !IntField(f, "hp", 0, et.hp, c))
      return;
    et.name = f.Str("name");
    // An empty name is let through, since a type that is never used needs no picture. The check
    // after the last line asks for one as soon as an enemy or generator uses the type.
    if (!et.name.empty() && !WcSafeName(et.name)) {
      c.Err("enemy picture name \"" + et.name + "\" is not safe as a file name");
      return;
    }
    // A line of 0 marks a slot not filled yet; accepted types store their source line, which is at
    // least 1. The first definition is kept.
    if (lv.types[t - 1].line != 0) {
      c.Err("enemy type " + std::to_string(t) + " is already given on line " +
            std::to_string(lv.types[t - 1].line));
      return;
    }
    lv.types[t - 1] = et;
  }

  void Area(const std::vector<Tok>& toks, const Ctx& c) {
    Fields f;
    WcArea a;
    a.line = c.line;
    if (!GetFields(toks, {}, {"y", "size", "name"}, f, c)) return;
    // The list is still empty only for the first area line, so this lets that one alone set y and
    // size.
    if (!lv.areas.empty() && (f.Has("y") || f.Has("size"))) {
      c.Err("only area 1 takes y and size; later areas are 1024 wide from y 232");
      return;
    }
    if (!IntField(f, "y", 232, a.y, c) || !IntField(f, "size", 1024, a.size, c)) return;
    a.name = f.Str("name");
    if (!PlainText(a.name, "the area name", c) || !InRange(a.size, 1, 1000000, "area size", c))
      return;
    if (lv.areas.size() >= 100) {
      c.Err("more than 100 areas");
      return;
    }
    lv.areas.push_back(a);
    // The nth accepted area line is area n. A refused line returns earlier and leaves the old area
    // current for the objects that follow.
    area = static_cast<int>(lv.areas.size());
  }
};

}  // namespace

bool WcParseLevelText(const std::string& text, const std::string& file, WcLevel& lv, WcDiag& d) {
  size_t before = d.errors.size();
  lv.file = file;
  LevelParser p{lv, d};
  std::vector<std::string> lines = SplitLines(text);
  WcScript* script = nullptr;
  for (size_t n = 0; n < lines.size(); ++n) {
    Ctx c{file, static_cast<int>(n + 1), d};
    // Inside a block every line goes to the script until one that is just "end", so a line such as
    // "item 1" there is not read as a directive, and blank lines and those starting with '#' are
    // stored too.
    if (script) {
      // Script lines are taken as written, less the indentation and the
      // trailing blanks (the game appends the one blank a line needs).
      std::string l = Trim(lines[n]);
      if (l == "end") {
        script = nullptr;
        continue;
      }
      // Lines past the 24th are reported one by one and dropped, but reading goes on so that "end"
      // is still found.
      if (script->lines.size() >= 24) {
        c.Err("script block \"" + script->name + "\" has more than 24 lines");
        continue;
      }
      if (ScriptWordCount(l) > 5) c.Err("script line has more than five words: \"" + l + "\"");
      PlainText(l, "the script line", c);
      script->lines.push_back(l);
      // Pushed together with the text, so the same index in both lists gives a script line and its
      // source line.
      script->lineNos.push_back(c.line);
      continue;
    }
    std::vector<Tok> toks;
    if (!Tokenize(lines[n], toks, c) || toks.empty()) continue;
    const std::string& word = toks[0].value;
    if (word == "script") {
      std::string name = Trim(Trim(lines[n]).substr(6));
      if (name.empty()) {
        c.Err("a script block needs a name");
        // The block is opened even without a name; otherwise its lines would be read as directives
        // and each give a misleading fault.
        name = "?";
      }
      PlainText(name, "the block name", c);
      lv.scripts.push_back(WcScript{name, {}, {}, c.line});
      // This points into the vector, so it would dangle if lv.scripts grew. It holds because no
      // other block can be added until "end" clears the pointer.
      script = &lv.scripts.back();
    } else if (word == "itemset") {
      Fields f;
      if (GetFields(toks, {"set"}, {}, f, c) && Require(f, {"set"}, "itemset", c) &&
          IntField(f, "set", 0, lv.itemSet, c) &&
          InRange(lv.itemSet, 0, 1000000, "item-image set", c))
        lv.itemSetLine = c.line;
    } else if (word == "type") {
      p.Type(toks, c);
    } else if (word == "area") {
      p.Area(toks, c);
    } else if (word == "back") {
      p.Back(toks, c);
    } else if (word == "wall") {
      p.Wall(toks, c);
    } else if (word == "item") {
      p.Item(toks, c);
    } else if (word == "zone") {
      p.Zone(toks, c);
    } else if (word == "enemy") {
      p.Enemy(toks, c);
    } else {
      c.Err("unknown directive \"" + word + "\"");
    }
  }
  if (script) WcError(d, file, script->line, "script block \"" + script->name + "\" has no end");

  // Checks over the whole file.
  if (lv.areas.empty()) WcError(d, file, 0, "the level has no area");
  bool start = false;
  for (auto& it : lv.items) start = start || it.tip == ITEM_START;
  if (!start) WcError(d, file, 0, "the level has no hero start (item kind 1, \"start\")");
  // Left until all lines are read, because a type line may come after the enemies that use it. A
  // type never defined shows up here as one without a picture name.
  for (auto& e : lv.enemies)
    if (lv.types[e.tip - 1].name.empty())
      WcError(d, file, e.line, "enemy type " + std::to_string(e.tip) + " has no picture name");
  for (auto& z : lv.zones)
    if ((z.tip == ZONE_GENERATOR || z.tip == ZONE_GENERATOR5) && lv.types[z.id - 1].name.empty())
      WcError(d, file, z.line, "enemy type " + std::to_string(z.id) + " has no picture name");
  for (auto& it : lv.items)
    if (it.tip == ITEM_TRIGGER) {
      bool found = false;
      for (auto& s : lv.scripts) found = found || s.name == it.name;
      if (!found) WcError(d, file, it.line, "no script block named \"" + it.name + "\"");
    }
  // Counts doors by id over all door kinds together. Testing for exactly 3 reports a pair once, at
  // its third door: with five doors of one id there is still a single message.
  std::map<int, int> doors;
  for (auto& it : lv.items)
    if (it.tip >= ITEM_DOOR_FIRST && it.tip <= ITEM_DOOR_LAST && ++doors[it.id] == 3)
      WcError(d, file, it.line, "door pair " + std::to_string(it.id) + " has more than two doors");
  const size_t kMaxCount = 100000;
  if (lv.walls.size() > kMaxCount || lv.items.size() > kMaxCount || lv.backs.size() > kMaxCount ||
      lv.zones.size() > kMaxCount || lv.enemies.size() > kMaxCount || lv.scripts.size() > kMaxCount)
    WcError(d, file, 0, "more than 100000 objects of one kind");
  return d.errors.size() == before;
}

// ---------------------------------------------------------------------------
// map.txt
// ---------------------------------------------------------------------------
bool WcParseMapText(const std::string& text, const std::string& file, std::vector<WcSign>& signs,
                    WcDiag& d) {
  size_t before = d.errors.size();
  std::vector<std::string> lines = SplitLines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    Ctx c{file, static_cast<int>(n + 1), d};
    std::vector<Tok> toks;
    if (!Tokenize(lines[n], toks, c) || toks.empty()) continue;
    if (toks[0].value != "sign") {
      c.Err("unknown directive \"" + toks[0].value + "\"");
      continue;
    }
    Fields f;
    WcSign s;
    s.line = c.line;
    // The chain stops at the first failing step, so a sign is stored only when all its fields are
    // good. `kind` may be left out and is then 0; the numbers themselves are not held to a range
    // here.
    if (GetFields(toks, {"x", "y", "stage", "kind"}, {}, f, c) &&
        Require(f, {"x", "y", "stage"}, "sign", c) && IntField(f, "x", 0, s.x, c) &&
        IntField(f, "y", 0, s.y, c) && IntField(f, "stage", 0, s.stage, c) &&
        IntField(f, "kind", 0, s.kind, c))
      signs.push_back(s);
  }
  // An empty map passes: only the upper limit is checked.
  if (signs.size() > 10000) WcError(d, file, 0, "more than 10000 signs");
  return d.errors.size() == before;
}
