// Reflection over the game state and its JSON form (the runner's --dump).
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/core_state.h"
#include "core/records.h"
#include "core/state_dump.h"
#include "frontend/frontend_state.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

template <class T, size_t N, size_t M>
static std::vector<std::span<T>> RowsOf(std::array<std::array<T, M>, N>& table) {
  std::vector<std::span<T>> rows;
  rows.reserve(N);
  for (auto& row : table) rows.emplace_back(row);
  return rows;
}

void VisitGameState(GameStateVisitor& v) {
  // The tables are cut by owner, the dump keeps one order across them: pass
  // k visits the rows of part k, wherever they are.
  for (int part = 1;; part++) {
    int rowPart = 0;
    bool any = false;
#define GS_ROWS "core/state_visit.inc"
#include "core/state_tables.inc"
#undef GS_ROWS
    if (!any) break;
  }
}

std::string JsonQuote(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() + 2);
  out += '"';
  for (unsigned char c : bytes) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Control bytes, DEL and every byte from 128 up: one character each
        // (Latin-1), so the text reads back byte for byte.
        if (c < 0x20 || c >= 0x7f) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

static void AppendFloat(std::string& out, float f) {
  if (!std::isfinite(f)) {
    out += "null";
    return;
  }
  // The shortest text that reads back to the same float, locale-free.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  out.append(buf, r.ptr);
}

namespace {

struct JsonWriter : GameStateVisitor {
  std::string out = "{";
  bool first = true;

  void Key(const char* name) {
    out += first ? "\n" : ",\n";
    first = false;
    out += JsonQuote(name);
    out += ": ";
  }
  template <class T, class F>
  void Array(std::span<T> v, F each) {
    out += '[';
    for (size_t i = 0; i < v.size(); i++) {
      if (i) out += ',';
      each(v[i]);
    }
    out += ']';
  }
  void Number(int n) { out += std::to_string(n); }

  void Int(const char* name, int& v) override {
    Key(name);
    Number(v);
  }
  void Float(const char* name, float& v) override {
    Key(name);
    AppendFloat(out, v);
  }
  void Text(const char* name, std::string& v) override {
    Key(name);
    out += JsonQuote(v);
  }
  void Ints(const char* name, std::span<int> v) override {
    Key(name);
    Array(v, [this](int n) { Number(n); });
  }
  void Texts(const char* name, std::span<std::string> v) override {
    Key(name);
    Array(v, [this](const std::string& s) { out += JsonQuote(s); });
  }
  void IntTable(const char* name, std::span<const std::span<int>> rows) override {
    Key(name);
    Array(rows, [this](std::span<int> row) { Array(row, [this](int n) { Number(n); }); });
  }
  void TextTable(const char* name, std::span<const std::span<std::string>> rows) override {
    Key(name);
    Array(rows, [this](std::span<std::string> row) {
      Array(row, [this](const std::string& s) { out += JsonQuote(s); });
    });
  }
  void ListLength(const char* name, int count) override {
    Key(name);
    Number(count);
  }
};

}  // namespace

std::string GameStateToJson() {
  JsonWriter w;
  VisitGameState(w);
  w.out += "\n}";
  return w.out;
}
