// The live items of the current area and the bags lying on the ground.
#include <charconv>
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/text.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

void SetWorldTint() { SetColorRGB(DrawColorR, DrawColorG, DrawColorB); }

// A world position drawn unscaled around the view.
void DrawAt(const TImagePtr& image, double x, double y, int cell) {
  DrawImageCell(image, x - ViewX, y - ViewY, cell);
}

const TImagePtr& ItemPicture(int kind) { return At(ImageLib, 3, kind); }

// The decimal text of a number, built in one buffer that lives on, so the
// signs drawn every picture do not make a new string each time.
const std::string& DecimalText(int v) {
  static std::string text;
  char buf[16];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  text.assign(buf, end);
  return text;
}

// The goods a shop shows beside itself, by its content code.
const TImagePtr& ShopGoodsPicture(int code) {
  if (code >= ITEM_KEY && code <= ITEM_KEY + 2) return At(KeyImages, code - ITEM_KEY);
  if (code >= ITEM_SCRIPT && code <= ITEM_SCRIPT + 20)
    return At(SuperItemImages, code - ITEM_SCRIPT);
  if (code == ITEM_TICKET) return At(PfxImages, 19);
  if (code == ITEM_LIFE) return At(PfxImages, 16);
  return ItemPicture(code);
}

void DrawShop(const IType& it, int cell) {
  if (it.trig2 == 0) {
    DrawAt(Zony2Image, it.x, it.y, cell);
    return;
  }
  DrawAt(ItemPicture(it.tip), it.x, it.y, cell);
  DrawAt(ShopGoodsPicture(it.trig2), it.x + 10, it.y + it.a + 10, 0);
}

void DrawBoardSign(const IType& it, int cell) {
  static const std::string kRating = "rating";
  static const std::string kBoard = "board";
  DrawAt(ItemPicture(it.tip), it.x, it.y, cell);
  SetColorRGB(0, 255, 0);
  const float sx = it.x - ViewX;
  const float sy = it.y - ViewY;
  if (!it.name.empty()) {
    SetDrawScale(0.4, 0.5);
    if (it.name == kRating)
      DrawBitmapText(0, kRating, sx, sy - 15, 7, 4);
    else
      DrawBitmapText(-TextToInt(it.name), kBoard, sx, sy - 15, 7, 4);
    SetDrawScale(1, 1);
  }
  DrawBitmapText(0, DecimalText(it.id), sx - 1, sy + 10, 14, 4);
  SetWorldTint();
}

void DrawMapSign(const IType& it, int cell) {
  static const std::string kWorldMap = "worldmap";
  if (BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), SensorImage, Int(it.x), Int(it.y), -15))
    SetColorRGB(255, 0, 0);
  DrawAt(ItemPicture(it.tip), it.x, it.y, cell);
  DrawSceneText(GetText(-TextToInt(it.name), kWorldMap), Int(it.x + 100), Int(it.y - 10));
  SetWorldTint();
}

void DrawTextSign(const IType& it) {
  static const std::string kBoard = "board";
  DrawSceneText(GetText(-TextToInt(it.name), kBoard), Int(it.x), Int(it.y));
}

// The shine behind cups and great treasures turns with the clock.
void DrawShine(double x, double y, double scale) {
  SetDrawScale(scale, scale);
  SetDrawRotation(TimeMs() * 0.05);
  DrawAt(At(PfxImages, 30), x, y, 0);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
}

// The kinds drawn as their own picture at their position: animated (cell a)
// or still (cell 0).
bool DrawnAnimated(int k) {
  return (k >= ITEM_DOOR_FIRST && k <= ITEM_DOOR_LAST) || k == ITEM_PRIZE_BOX ||
         k == ITEM_LAUNCHER || k == ITEM_JUMP_PAD || k == ITEM_BOUNCER || k == ITEM_CHI ||
         (k >= ITEM_COIN_FIRST && k <= ITEM_HEALTH_LAST) || k == ITEM_GOLD ||
         k == ITEM_TICKET_GATE || k == ITEM_PAD;
}
bool DrawnStill(int k) {
  return (k >= ITEM_HIDE_FIRST && k <= ITEM_HIDE_LAST) || k == ITEM_AIR || k == ITEM_CAB_STAND;
}

void DrawItem(const IType& it) {
  const int a = Int(it.a);
  const double t = TimeMs();
  const TImagePtr& picture = ItemPicture(it.tip);
  if (DrawnAnimated(it.tip) || DrawnStill(it.tip)) {
    DrawAt(picture, it.x, it.y, DrawnStill(it.tip) ? 0 : a);
    return;
  }
  switch (it.tip) {
    case ITEM_QUEST:
      DrawAt(At(PackItemImages, 0), it.x, it.y, a);
      break;
    case ITEM_EXIT:
      // The gate faces left during the first half of its swing.
      if (it.a < 0.5f) SetDrawScale(-1, 1);
      DrawAt(picture, it.x, it.y, Int(it.anim * 0.01));
      SetDrawScale(1, 1);
      break;
    case ITEM_CUP: {
      const int bob = Int(SinDeg(90 - t * 0.5) * 2);
      DrawShine(it.x, it.y + bob, 1);
      DrawAt(At(CupImages, it.id), it.x, it.y + bob, 0);
      break;
    }
    case ITEM_LIFE:
      DrawAt(At(PfxImages, 16), it.x, it.y + SinDeg(t * 0.25) * 5, a);
      break;
    case ITEM_TICKET:
      DrawAt(At(PfxImages, 19), it.x, it.y + SinDeg(t * 0.25) * 5, a);
      break;
    case ITEM_SPRING_BOX:
      DrawAt(picture, it.x, static_cast<double>(it.y) + it.trig, a);
      break;
    case ITEM_TRICK_PAD:
      if (it.trig2 > 0) {
        const double s = 1 + it.trig2 * 0.05;
        SetDrawScale(s, s);
        SetDrawAlpha(it.trig * 0.01);
      }
      DrawAt(picture, it.x, static_cast<double>(it.y) - it.trig2, a);
      SetDrawScale(1, 1);
      break;
    case ITEM_BUMPER:
      DrawAt(it.id == 0 ? picture : At(BlobImages, it.id), it.x, it.y, 0);
      break;
    case ITEM_GREAT:
      DrawShine(it.x, it.y, 0.75);
      DrawAt(picture, it.x, it.y, a);
      break;
    case ITEM_LOCK:
      DrawAt(At(LockImages, it.id), it.x, it.y, a);
      break;
    case ITEM_KEY:
      DrawAt(At(KeyImages, it.id), it.x, it.y, a);
      break;
    case ITEM_SHOP:
      DrawShop(it, a);
      break;
    case ITEM_TV:
      DrawAt(picture, it.x, it.y, a);
      DrawAt(TvPolosaImage, it.x, it.y, Int(it.trig2 * 0.1));
      break;
    case ITEM_CHALLENGE:
      DrawAt(picture, it.x, it.y, 0);
      DrawAt(SignImage, it.x, it.y - 35, 0);
      DrawAt(NeonImage, it.x, it.y - 35, Int(RealMod(t * 0.01, 3)));
      break;
    case ITEM_BOARD:
      DrawBoardSign(it, a);
      break;
    case ITEM_SCRIPT:
      DrawAt(At(SuperItemImages, it.id), it.x, it.y, a);
      break;
    case ITEM_MAP_SIGN:
      DrawMapSign(it, a);
      break;
    case ITEM_TEXT_SIGN:
      DrawTextSign(it);
      break;
    default:
      // The hero start, the ball dispenser, bags (drawn later) and the kinds
      // that become something else at area entry show nothing.
      break;
  }
}

}  // namespace

void DrawItems() {
  for (const auto& item : ItemList) {
    if (!ApplyHideRule(item->hide)) continue;
    DrawItem(*item);
    SetDrawAlpha(1);
  }
}

void DrawGroundBags() {
  for (const auto& item : ItemList) {
    if (item->tip != ITEM_BAG) continue;
    DrawAt(At(BagImages, item->id), item->x, item->y, 0);
  }
}
