/*
 * Builds the card lists for the job boards and the random events, where repeating a card raises
 * its odds. The common and gang decks share a block of 25 jobs and add their own cards to it, so a
 * change to that block shifts the odds on both boards. Each call returns a new vector, so callers
 * can reorder or use up their copy freely.
 */
#include "game/rules/tables/quest_decks.h"

namespace game {

namespace {

// The jobs offered on both the gang board and the common board.
std::vector<std::string> sharedJobs() {
    // Four copies make collectItem the most frequent card of both boards: 4 of 31 and 4 of 32.
    std::vector<std::string> jobs(4, "collectItem");
    for (const char* job : {"dead", "bribeGuard", "bribeBoxer", "bribeBoxer", "solitary", "confessSteal",
                            "confessKill", "message", "message", "message", "package", "package", "takeFood",
                            "offerFood", "jokeShower", "beatUp", "bully", "beatUpGuards", "blameSolitary",
                            "stealLocation", "stealPeople"})
        jobs.emplace_back(job);
    return jobs;
}

}  // namespace

std::vector<std::string> makeCommonQuestList() {
    std::vector<std::string> deck = sharedJobs();
    for (const char* job : {"social", "social", "packageDoc", "messageWarden", "watchTV", "joinBoxing"})
        deck.emplace_back(job);
    return deck;
}

std::vector<std::string> makeGangQuestList() {
    std::vector<std::string> deck{"takeFood3", "extort", "extort3", "bully3", "kill", "assassinate", "joinWinBoxing"};
    const std::vector<std::string> shared = sharedJobs();
    deck.insert(deck.end(), shared.begin(), shared.end());
    return deck;
}

std::vector<std::string> makeSnitchList() {
    const std::vector<std::string> once{"snitchAll",  "snitchGang",  "snitchPerson",  "snitchGuard",
                                        "snitchAll1", "snitchGang1", "snitchPerson1", "snitchGuard1"};
    // Each of the eight ids goes in twice, so all have equal odds.
    std::vector<std::string> deck = once;
    deck.insert(deck.end(), once.begin(), once.end());
    return deck;
}

std::vector<std::string> makeRandomEvent() {
    // Three of the 13 cards are "bully"; the rest appear once.
    return {"bully",         "extort",        "bully",     "extortGang", "beatUp",    "bully",    "prisonerHate1",
            "prisonerHate2", "prisonerHate3", "gangHate1", "gangHate2",  "gangHate3", "gangHate4"};
}

std::vector<std::string> makeRandomEventLocation() { return {"cell", "cell", "cell", "outdoor", "outdoor", "outdoor"}; }

}  // namespace game
