// Per-frame helpers, clocks and counters (helpers.cpp).
#pragma once

// Number of the area that holds x: 1 from -50 up, then one per 1124 pixels
// towards negative x.
int AreaAt(int x);
// One game minute each 500 ms at most, wrapping at 24 hours.
void TickGameClock();
void UpdateHelpHintFade();
void ClampRating();
// Moves the challenge countdown by n seconds; it never goes below 0:00.
void AddCountdownSeconds(int n);
void TickQuake();
void UpdateHideIndicator();
// Shows the need hint of a kind; value 0 keeps the value shown before.
void ShowNeedHint(int kind, int value);
void HideNeedHint();
void UpdateNeedHintFade();
// Highlight rings on the live items of a kind (tickets and keys: the shops
// that sell them too; keys only of the given id).
void HighlightItemsOfKind(int kind, int id);
// Limits of the counters; the 100th coin gives a life.
void ClampCounters();
// The first item template at (x, y) of a kind gets content as trig2 and,
// unless hide is -1, hide.
void SetItemTemplate(int x, int y, int kind, int content, int hide);
// Price in gold of a shop's goods.
int GetShopPrice(int kind);
// A random whole push-back speed pointing from b towards a, less c.
int RandomKnockback(int a, int b, int c);
