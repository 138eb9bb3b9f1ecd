// Shared between the platform's own files only; the game never includes it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The window and renderer (null while no display is open).
SDL_Window* PlatformWindow();
SDL_Renderer* PlatformRenderer();
// The canvas's pixel format (the window's where it can be, see display.cpp).
Uint32 CanvasPixelFormat();
// Creates the display's renderer as ChooseRenderer decides (renderer.cpp).
SDL_Renderer* CreateDisplayRenderer(SDL_Window* window, int optionDriver);
// Maps window pixels to canvas pixels and back (letterboxed full screen).
void WindowToCanvas(int wx, int wy, int* cx, int* cy);
void CanvasToWindow(int cx, int cy, int* wx, int* wy);
// Ends a presented frame: advances the frame count and the virtual clock,
// paces to 60 Hz when asked, drains the system events and calls the frame hook.
void PlatformEndFrame(int sync);
// Makes sure SDL's core and event subsystems are up (idempotent).
void PlatformEnsureSdl();
// Opens the mixer (or the silent stand-in when no device opens) and closes it.
void PlatformAudioOpen();
void PlatformAudioClose();
// Handles one SDL event that concerns input or the window.
void PlatformHandleEvent(const SDL_Event& e);

// Pictures, images and the canvas (display.cpp, image*.cpp, draw.cpp).
struct TImage;
// Changes whenever a renderer is created or destroyed: a texture built under
// another generation belongs to a renderer that is gone.
int RendererGeneration();
// A decoded picture: 8-bit RGBA rows, top to bottom, in memory of malloc.
struct DecodedPicture {
  uint8_t* rgba = nullptr;
  int width = 0;
  int height = 0;
  DecodedPicture() = default;
  DecodedPicture(const DecodedPicture&) = delete;
  DecodedPicture& operator=(const DecodedPicture&) = delete;
  ~DecodedPicture() { free(rgba); }
};
// Decodes a PNG, JPEG or BMP held in memory; false (and out unchanged) for
// anything damaged or of another kind.
bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture* out);
// Encodes 8-bit RGBA rows, top to bottom, as a PNG file image.
bool EncodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>* out);
// The three textures an image may be drawn with: its own alpha (alpha mode),
// alpha cut to 0 or 255 at 128 (mask mode), alpha forced to 255 (solid mode).
enum { IMAGE_TEX_BLEND = 0, IMAGE_TEX_MASK = 1, IMAGE_TEX_SOLID = 2 };
// The texture of the given kind for the current renderer, built on first use,
// and the cell's place in it; null when the image or cell cannot be drawn.
// Kinds whose texels would be the same share one texture (the solid one is
// always apart: it is in the canvas's format); the call sets the
// kind's own blend mode on it, so draw with it before asking for another kind.
SDL_Texture* ImageCellTexture(const TImage* image, int cell, int kind, SDL_Rect* src);
// True when every texel of the image is opaque once masked.
bool ImageIsOpaque(const TImage* image);
// The window's own pixels when the software renderer draws straight into
// them (the canvas is the window), else null.
SDL_Surface* DirectWindowSurface();
// Draws a copy of a streaming texture of the software renderer into target,
// the renderer's own surface, as SDL_RenderCopyF would (the same bytes),
// reading the texture's pixels in place (soft_blit.cpp): a blended ARGB one,
// at its size or scaled with filtering, or an opaque one in the target's own
// format at its size. False, with nothing drawn, for any other copy: SDL draws
// those.
bool CopyTextureToSurface(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                          const SDL_FRect& dst, SDL_Surface* target);

void ForgetResolvedPaths();
// Declared where a call may change the folder tree: on leaving it, the cached
// case-insensitive walks are dropped (files.cpp).
struct TreeChange {
  ~TreeChange() { ForgetResolvedPaths(); }
};
