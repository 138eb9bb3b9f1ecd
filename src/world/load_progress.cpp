// The loading screen: a white page with the bar of LoadBarImage cells.
#include <algorithm>

#include "core/core_state.h"
#include "platform/platform.h"
#include "world/world.h"
#include "world/world_state.h"

void DrawLoadProgress(int step) {
  ClearScreen();
  LoadProgress = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(LoadProgress) + step, INT_MIN, 100));
  SetColorRGB(255, 255, 255);
  SetDrawScale(1, 1);
  FillRect(0, 0, 1024, 768);
  SetDrawScale(ScreenScale, ScreenScale);
  // No cell at 0, one from 1 to 19, then one more for every further ten.
  int last = Int(LoadProgress * 0.1 - 1);
  for (int i = 0; i <= last; ++i)
    DrawImageCell(LoadBarImage, (412 + 20 * i) * static_cast<double>(ScreenScale),
                  384 * static_cast<double>(ScreenScale), i);
  FlipFrame(1);
  if (LoadProgress == 100) SleepMs(1);
}
