// The events the game reports ("sfx coin", "music 2", "area 3", "mode title",
// "notice TEXT"...), collected for as long as the log lives. It installs the
// runner's event hook and puts back the one it found when it goes.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

class EventLog : public std::vector<std::string> {
 public:
  using Also = std::function<void(const std::string&)>;

  EventLog() : saved_(std::move(Hooks().onEvent)) {
    Hooks().onEvent = [this](const std::string& e) {
      push_back(e);
      if (also_) also_(e);
    };
  }
  ~EventLog() { Hooks().onEvent = std::move(saved_); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Called with every event after it is logged (until replaced).
  void OnEach(Also also) { also_ = std::move(also); }

  // The events that start with "PREFIX ", without the prefix, in order.
  std::vector<std::string> Of(const std::string& prefix) const {
    std::vector<std::string> out;
    const std::string head = prefix + " ";
    for (const auto& e : *this)
      if (e.rfind(head, 0) == 0) out.push_back(e.substr(head.size()));
    return out;
  }
  // The names of the sound effects, in order.
  std::vector<std::string> Sounds() const { return Of("sfx"); }
  // The sounds since the last call, and the log emptied.
  std::vector<std::string> TakeSounds() {
    auto out = Sounds();
    clear();
    return out;
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(begin(), end(), event));
  }
  bool Has(const std::string& event) const { return Count(event) > 0; }

 private:
  Also saved_;
  Also also_;
};
