#pragma once
// A translucent rectangle filled over an ARGB8888 surface, byte for byte as
// SDL's software renderer blends it (each channel: old * (255 - a) / 255 plus
// the colour premultiplied by a, all rounded down), two channels a word at a
// time so the compiler can vectorise it: several times quicker than SDL's.
#include <SDL.h>

namespace platform {

// Blends `color` over the pixels of `rect`, which must lie inside `surface`
// (ARGB8888, not locked or RLE-encoded).
void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace platform
