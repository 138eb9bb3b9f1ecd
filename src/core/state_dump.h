// Reflection over the game state and its JSON form (state_dump.cpp).
#pragma once

#include <span>
#include <string>

// Reflection over the game state (state_dump.cpp): every global whose value
// is a number or a string, under its own name, and the length of every
// object list. Pictures, sounds and the music channel are not visited. The
// references are live: a visitor may also change the values.
struct GameStateVisitor {
  virtual ~GameStateVisitor() = default;
  virtual void Int(const char* /*name*/, int& /*v*/) {}
  virtual void Float(const char* /*name*/, float& /*v*/) {}
  virtual void Text(const char* /*name*/, std::string& /*v*/) {}
  virtual void Ints(const char* /*name*/, std::span<int> /*v*/) {}
  virtual void Texts(const char* /*name*/, std::span<std::string> /*v*/) {}
  virtual void IntTable(const char* /*name*/, std::span<const std::span<int>> /*rows*/) {}
  virtual void TextTable(const char* /*name*/, std::span<const std::span<std::string>> /*rows*/) {}
  virtual void ListLength(const char* /*name*/, int /*count*/) {}
};
// Visits in a fixed order (the order of state_table.inc).
void VisitGameState(GameStateVisitor& v);

// Every number and string global of the game state and the length of every
// object list, as one JSON object (the runner's --dump). Strings are byte
// strings: bytes from 128 up are written as \u00XX (Latin-1); reals are
// written so that they read back to the same float; a real that is not
// finite is written as null.
std::string GameStateToJson();
// JSON string literal of a byte string, quotes included.
std::string JsonQuote(const std::string& bytes);
