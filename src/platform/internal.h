// Shared between the platform's own files only; the game never includes it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// The window and renderer (null while no display is open).
SDL_Window* PlatformWindow();
SDL_Renderer* PlatformRenderer();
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
