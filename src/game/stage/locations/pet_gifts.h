#pragma once
// The pets' gifts of the night: on the first own-cell arrival after a sleep,
// each pet's gift is queued as one entry of the conversation queue, an
// outcome panel whose close plays the next entry.

namespace game {

class Game;

// Queues the gifts due tonight on sceneGrp.conversationArray and marks them
// given (petBonus); nothing when they were given since the last sleep.
void queuePetGifts(Game& game);

// The luck the ladybug brings the player back up to: his starting luck, with
// a lucky ball and the mad doctor's luck operation.
int ladyBugTargetLuck(Game& game);

}  // namespace game
