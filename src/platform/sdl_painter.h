#pragma once
// Draws the display list with an SDL renderer: every drawable is a textured
// (or plain) quad with its full transform, coloured by its tint and alpha. The
// window and the headless backend draw through this one piece of code.
#include <optional>

#include "platform/content_area.h"
#include "platform/picture.h"
#include "platform/sdl_handles.h"

namespace platform {

class Group;
class SdlTextures;

// Clears to black and draws the stage letterboxed into the renderer's target.
// `target`, the surface of a software renderer, lets translucent fills be
// blended straight into it (the same pixels, sooner).
void drawFrame(SDL_Renderer* renderer, SdlTextures& textures, const ContentArea& area, const Group& stage,
               SDL_Surface* target = nullptr);
// The renderer's target as a picture.
std::optional<Picture> readFrame(SDL_Renderer* renderer, const ContentArea& area);

}  // namespace platform

