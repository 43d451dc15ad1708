#pragma once
// The phone call's overlay: a white veil over the yard that swallows taps,
// the contact's portrait with its bubbles beside it, one tips or description
// panel, and the phone guard's portrait while he turns a visit down. It lives
// in the roll's slot talkingGrp, so the roll panel's closes take it down too.
#include <memory>
#include <string>

#include "game/interface/command_button.h"
#include "game/interface/kit_state.h"

namespace game {

class DescriptionGrp;
class Game;

class TalkingGrp : public BubbleHost {
public:
    std::string contact;
    CommandButtonPtr tempChar;                // the contact's portrait
    std::shared_ptr<DescriptionGrp> tipsGrp;  // the one panel of the call
    CommandButtonPtr tempChar2;               // the phone guard, while he refuses a visit
    bool endCall = false;                     // a favour was completed on this call
};

// The open call's overlay; null when none is open.
std::shared_ptr<TalkingGrp> talkingGrp(Game& game);

// Builds the overlay for a contact over the scene, in its slot.
TalkingGrp& openTalkingGrp(Game& game, const std::string& contact);
void removeTalkingGrp(Game& game);

// The contact's line, in a bubble beside the portrait.
void contactSays(Game& game, const std::string& text, const std::string& colour = "");
// The phone guard's portrait joins the call and says a line in the second bubble.
void phoneGuardSays(Game& game, const std::string& text, const std::string& colour);
// The guard's portrait and bubble leave the call.
void removePhoneGuard(Game& game);

enum class CallPanel { tips, description };
// Replaces the call's panel: a text under the tips or the description title.
void showCallPanel(Game& game, CallPanel kind, const std::string& text, const std::string& colour = "");
void removeCallPanel(Game& game);

}  // namespace game
