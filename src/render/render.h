// World rendering, HUD and text: the text sets, the bitmap font and the
// small text services of the screens.
#pragma once

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Bitmap font (font.cpp)
// ---------------------------------------------------------------------------
// Cell of FontImage and SmallFontImage for a character code (its low byte):
// 0 blank, 1-26 letters of either case, 27-36 digits, 37-48 the signs
// "-!</.,:%$'+=", 49 for every other character.
int GlyphCell(int code);
// Draws GetText(index, set) centred on x, glyph i at x - n * spacing / 2 +
// i * spacing. Styles: 0 plain, 1 wave, 2 small font, 4 pulsing alpha (half a
// spacing further left, alpha restored afterwards); any other draws nothing.
void DrawBitmapText(int index, const std::string& set, float x, float y, int spacing, int style);

// ---------------------------------------------------------------------------
// Text services of the screens (text_services.cpp)
// ---------------------------------------------------------------------------
// Longest text EditTextInput builds.
constexpr int kMaxTypedText = 11;
// One editing step: takes at most one typed character (NextTypedChar).
// Backspace drops the last character; codes 32 to 255 are appended while the
// text is shorter than 11; other codes are ignored.
std::string EditTextInput(const std::string& text);
// Label of row 1 to 16 of the statistics page from the set "stat"; some rows
// set the drawing colour, which carries over to the rows after them.
std::string GetStatLabel(int row);
// Cell of KeyboardImage for a key code or mouse button 1 to 3; 109 (a blank
// key cap) for any code the picture has no cap for.
int GetKeyIconFrame(int code);

// ---------------------------------------------------------------------------
// Scene rendering, camera and world layers (scene.cpp, camera.cpp)
// ---------------------------------------------------------------------------
// Draws one whole picture of the running level with its HUD: the level
// unscaled around the camera, the HUD scaled by ScreenScale. Each call also
// moves things on: the camera, the background scroll, the train and lift
// pieces, the hidden hero's blinking, the countdown box's fade and the key
// icons' animation, also behind the pause menu and a talk bubble.
void DrawScene();
// The camera step of a picture: eases CameraX/Y 0.15 of the way to the hero,
// sets ViewX/Y from the real display size, clamps them to the area (the
// bottom and right edges win) and adds the earthquake shake after the clamp.
void UpdateCamera();

// The pulse of hidden things this picture: 0.4..0.7 with the eye skill,
// else 0. DrawScene works it out once at its start.
extern double SceneEyeAlpha;
// The visibility rule of walls and items by their hide value: 0 drawn
// normally, 1 drawn at SceneEyeAlpha only with the eye skill, anything else
// not drawn. Returns whether to draw; sets the alpha for a hidden one (the
// caller sets alpha 1 again afterwards).
bool ApplyHideRule(int hide);

// The two HUD values the scene moves on every picture outside the TV view:
// the countdown box fades in while a challenge countdown runs (ScreenFade 1)
// and out otherwise; the key icons run through their cells while a key is
// held.
void AdvanceCountdownFade();
void AdvanceKeyIconBob();

// ---------------------------------------------------------------------------
// Hero, carried bag, direction arrow and world-map overlay (hero_draw.cpp)
// ---------------------------------------------------------------------------
// The hero by his state (HeroHide), with the circling stars in every state.
void DrawHero();
// The carried bag mirrored against the hero: d the hero's direction scale,
// (vx, vy) the view truncated, pass 0 before the hero and 1 after him.
void DrawCarriedBag(int d, int vx, int vy, int pass);
// The arrow to the nearest quest item (or level exit once the quest is
// done), held at the screen edge when the target is off screen; p is the
// cursor's pulse (about 1).
void DrawFairyArrow(double p);
// The world map's wavy title and the open signs (world-map mode).
void DrawWorldMapSigns();

// ---------------------------------------------------------------------------
// Items, bags and particles (items_draw.cpp, particles_draw.cpp)
// ---------------------------------------------------------------------------
// Steps of DrawScene. Each starts from scale 1, rotation 0, alpha 1 and the
// world tint as the colour, and leaves them so. Every picture slot chosen by
// level or script data that lies outside its table draws nothing.
// The live items by kind, under the hide rule (bags excepted: see below).
void DrawItems();
// Every bag (kind 50) whose picture BagImages[id] is loaded, hidden or not.
void DrawGroundBags();
// The particles drawn before the hero (kinds 63, 8 and 5).
void DrawParticlesPass1();
// The particles drawn after the water surface (every other drawn kind).
void DrawParticlesPass2();

// ---------------------------------------------------------------------------
// HUD panels and talk bubbles (panels.cpp)
// ---------------------------------------------------------------------------
// A talk text shows at most this many lines.
constexpr size_t kMaxTalkLines = 9;

// A literal text in the small font near a level position (text signs).
void DrawSceneText(const std::string& text, int x, int y);
// A one-line talk bubble for a talk particle at its level position; only
// the text takes the alpha.
void DrawTalkBubble(const std::string& text, int x, int y, float alpha);
// The side panel and the oxygen meter, at the HUD scale, outside world-map
// mode. Each call moves their slide on by one step.
void DrawSidePanel();
void DrawOxygenMeter();
// The meter's bar height 0..70 for Oxid against MaxOxid.
int OxygenMeterLevel();
// The lines of a talk text split at "/" (at most kMaxTalkLines); a "/"
// at the start of a later line belongs to it, a "/" at the very end adds
// no empty line.
std::vector<std::string> SplitTalkLines(const std::string& text);
// The modal bubble of "talk-pause": line index of set split at "/" over the
// speaker at (x, y) in the level, held on the screen, while only particles
// and water move behind it. Input of the first 400 ms is thrown away; then a
// held confirming or game key closes it.
void ShowTalkBubble(int index, const std::string& set, int x, int y);

// ---------------------------------------------------------------------------
// HUD and custom cursor (hud.cpp)
// ---------------------------------------------------------------------------
// Parts of the HUD, drawn at the HUD scale (ScreenScale) on a 1024x768
// layout; each leaves that scale and alpha 1 (the hide indicator ends in the
// world tint, a blinking area text in white). In the TV view only the TV
// frame; otherwise the hide indicator ("game" mode only), the countdown box
// (while its alpha is above 0.01) and the key icons (their values are moved
// on by the scene), and outside world-map mode the counter bar with the
// health bar and the quest panel. The area title in every case; it ends at
// scale 1.
void DrawTvFrame();
void DrawHideIndicator();
void DrawCountdownBox();
void DrawKeyIcons();
void DrawCounterBar();
void DrawQuestPanel();
void DrawAreaTitle();
// The game's own pointer at the mouse, at scale (pulse, pulse), in mouse
// mode with the own-cursor option on; leaves the HUD scale.
void DrawCustomCursor(double pulse);
