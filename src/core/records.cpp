// The only record operations: the map signs.
#include "core/records.h"
#include "world/world_state.h"

int Sign::Create(int x, int y, int stage) {
  auto s = std::make_shared<Sign>();
  s->x = x;
  s->y = y;
  s->tip = SignTip;
  s->stage = stage;
  s->open = 0;
  IsleSigns.Append(s);
  return 0;
}

void Sign::Draw(int /*ordinal*/) const {}

void Sign::ALLDestroy() { IsleSigns.Clear(); }
