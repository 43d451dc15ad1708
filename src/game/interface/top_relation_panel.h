#pragma once
// The top relation panel: a paper sliding down over the top bar with whom
// the player deals with (a phone contact, a character or a gang), his
// relation to the player or the progress of a bribe or truce job, and the
// gang sign. A tap opens the selected character's information page.
#include <string>

namespace game {

class Game;

// Whom the panel shows.
struct RelationSubject {
    enum class Kind { outsider, character, gang } kind = Kind::character;
    std::string outsider;  // the contact's key
    int charNum = 0;       // a character's roster or staff number
    bool isGuard = false;
    int gangNum = 0;       // the character's or the gang's position in the gang list; 0 for none
};

// Builds the panel, hidden, above the top bar; once at load.
void createTopRelationGrp(Game& game);

// Shows the panel for the subject, lifting it first when it is shown already.
void showTopRelationGrp(Game& game, const RelationSubject& subject);

// Slides the panel away; it hides once there when nothing is selected.
void hideTopRelationGrp(Game& game);

}  // namespace game
