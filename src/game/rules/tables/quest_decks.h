#pragma once
// The decks the day boards are dealt from, the deck of daily random
// confrontations with its deck of places, and the quest memory of the run.
#include <string>
#include <vector>

namespace game {

// Quest state that lasts for the application's run and is never saved.
struct QuestRecord {
    bool badMessage = false;  // the last delivery went wrong: the next one cannot
};

// Rule lists in their order before shuffling; repeated entries weigh more.
std::vector<std::string> makeCommonQuestList();  // 31 cards
std::vector<std::string> makeGangQuestList();    // 32 cards
std::vector<std::string> makeSnitchList();       // 16 cards
std::vector<std::string> makeRandomEvent();      // 13 cards
std::vector<std::string> makeRandomEventLocation();  // "cell" and "outdoor", three each

}  // namespace game
