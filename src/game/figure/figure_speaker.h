#pragma once
// A character figure as the speaker of a line.
#include "game/figure/char_figure.h"
#include "game/figure/figure_ptrs.h"
#include "game/interface/speech_bubble.h"

namespace game {

inline Speaker figureSpeaker(CharFigure& figure) {
    const platform::NodePtr self = figure.shared_from_this();
    return {.node = self, .head = figure.head ? platform::NodePtr(figure.head) : self, .name = figure.name};
}

}  // namespace game
