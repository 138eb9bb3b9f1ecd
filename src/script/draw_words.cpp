// The drawing words of the world's "draw" and "progress" scripts and of the
// help pages: one picture or one line of text into the frame being built.
// A picture word sets its own scale, relative to the screen scale, and
// leaves the screen scale behind; the rotation stays until set again.
#include <cmath>
#include <string>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "world/world_state.h"

namespace {

int CmdSetScale(const ScriptWords& w) {
  SetDrawScale(WordValue(w, 1), WordValue(w, 2));
  return 0;
}

int CmdSetAng(const ScriptWords& w) {
  SetDrawRotation(WordValue(w, 1));
  return 0;
}

// Line (number), set (text), x, y: a line of the world's set in green,
// centred on x; the colour is white again afterwards.
int CmdDrawText(const ScriptWords& w) {
  SetColorRGB(0, 255, 0);
  DrawBitmapText(NegInt(TextToInt(w[1])), w[2], static_cast<float>(WordValue(w, 3)),
                 static_cast<float>(WordValue(w, 4)), Int(20 * ScreenScale), 0);
  SetColorRGB(255, 255, 255);
  return 0;
}

int CmdDrawPro(const ScriptWords&) { return 0; }

// The picture at index i of a picture word's table; null outside the
// indices the word accepts or for a slot that holds nothing.
template <class Table>
TImagePtr PictureIn(const Table& table, int i, int lo, int hi) {
  return i >= lo && i <= hi ? At(table, i) : nullptr;
}

TImagePtr SubjectPicture(int i) { return PictureIn(SubjectImages, i, 1, SubjectKindCount); }
TImagePtr EnemyPictureAt(int i) { return PictureIn(EnemyImages, i, 1, 5); }
TImagePtr ItemPicture(int i) { return i >= 0 && i <= 200 ? At(ImageLib, 3, i) : nullptr; }
TImagePtr PackItemPicture(int i) { return PictureIn(PackItemImages, i, 0, 1); }
TImagePtr PfxPicture(int i) { return PictureIn(PfxImages, i, 0, 30); }
TImagePtr CupPicture(int i) { return PictureIn(CupImages, i, 1, 25); }
TImagePtr LockPicture(int i) { return PictureIn(LockImages, i, 0, 2); }
TImagePtr KeyPicture(int i) { return PictureIn(KeyImages, i, 0, 2); }
TImagePtr SuperItemPicture(int i) { return PictureIn(SuperItemImages, i, 0, 20); }
TImagePtr BagPicture(int i) { return PictureIn(BagImages, i, 0, 20); }

// One step per 100 ms over the kind's frame count; the first frame lasts
// two steps, so the frames run 0 to count - 2.
int AnimatedItemFrame(int kind) {
  const int count = At(ItemFrames, kind);
  if (count == 0) return 0;
  const double r = std::fmod(TimeMs() * 0.01, static_cast<double>(count));
  const int frame = Int(r - 1);
  return frame < 0 ? 0 : frame;
}

// Index (integer value), x, y, scale: the picture centred on (x, y) as
// given (a script scales positions itself), at scale times the screen scale.
template <TImagePtr (*Picture)(int), bool Animated = false>
int DrawPictureWord(const ScriptWords& w) {
  const int index = Int(WordValue(w, 1));
  const double scale = WordValue(w, 4) * ScreenScale;
  SetDrawScale(scale, scale);
  if (TImagePtr image = Picture(index))
    DrawImageCell(image, WordValue(w, 2), WordValue(w, 3), Animated ? AnimatedItemFrame(index) : 0);
  SetDrawScale(ScreenScale, ScreenScale);
  return 0;
}

const ScriptCommand kDrawCommands[] = {
    {"set-scale", CmdSetScale},
    {"set-ang", CmdSetAng},
    {"draw-subj", DrawPictureWord<SubjectPicture>},
    {"draw-text", CmdDrawText},
    {"draw-pro", CmdDrawPro},
    {"draw-enem", DrawPictureWord<EnemyPictureAt>},
    {"draw-lib3", DrawPictureWord<ItemPicture>},
    {"draw-anim-lib3", DrawPictureWord<ItemPicture, true>},
    {"draw-packitem", DrawPictureWord<PackItemPicture>},
    {"draw-pfx", DrawPictureWord<PfxPicture>},
    {"draw-cup", DrawPictureWord<CupPicture>},
    {"draw-lock", DrawPictureWord<LockPicture>},
    {"draw-keyz", DrawPictureWord<KeyPicture>},
    {"draw-superitem", DrawPictureWord<SuperItemPicture>},
    {"draw-bagage", DrawPictureWord<BagPicture>},
};

}  // namespace

std::span<const ScriptCommand> DrawCommands() { return kDrawCommands; }
