#pragma once
// The kit's widgets on character figures: a figure's line and emote, its
// selection marker, the top relation panel for the selection, and ending a
// selection.
#include <optional>
#include <string>

#include "game/interface/speech_bubble.h"

namespace game {

class CharFigure;
class Game;

Speaker speakerOf(CharFigure& figure);

// The figure says the line in the scene's bubble.
void sayLine(Game& game, const std::string& text, CharFigure& speaker, const DialogueOptions& options = {});

// An emote over the figure after the delay; the figure keeps it as its dialogueFace.
void createDialogueFace(Game& game, CharFigure& figure, const std::string& face, double delayMs = 0);

// The per-frame duty of the emotes: each face takes whether its figure lies
// dead, then keeps its place by the figure and pulses; a face whose figure
// is gone goes.
void followFigureFaces(Game& game);

// Puts the marker of the colour ("y" selected, "b" the player) on the figure.
void createSelectMarker(Game& game, CharFigure& figure, const std::string& colour);

// The per-frame duty: the selected character's marker (unless it is the
// player), then the player's, bob one step.
void animateSelectMarkers(Game& game);

// Shows the top relation panel for the contact, or without one for the
// selected character or the selected gang; nothing when none is selected.
void showTopRelationGrp(Game& game, const std::optional<std::string>& outsider = std::nullopt);
// Shows the top relation panel for a figure.
void showTopRelationGrp(Game& game, const CharFigure& figure);

// Ends the selection: the marker goes (not the player's), the character's
// own line closes and the top relation panel slides away; a locked
// character stays selected.
void deselectChar(Game& game);

// Sets the hooks through which lower layers reach these; once at load.
void setFigureKitHooks(Game& game);

}  // namespace game
