#pragma once
// The parole hearing's result page: the prisoner, the five scores and the
// total, the board's recommendation and, when the warden overrules it, his
// refusal. Closing it plays the hearing on ("continue").
namespace game {

class Game;

// Opens the page on the hearing's scores (sceneGrp.parole: parolePointArray and
// parolePoints) into parolePageGrp; refused: with the warden's red decision.
void createParolePage(Game& game, bool refused);

// Joins the back key's chain: the key closes the open page.
void registerParolePageBackKey(Game& game);

}  // namespace game
