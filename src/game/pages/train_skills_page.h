#pragma once
// Skill training: at night in his own cell the player studies the skills he
// has learnt from other inmates, one lesson at a time (10 energy and an hour
// each), until the skill is mastered: 10 lessons, or 30 while his stats fall
// short of the skill's minimums.
#include <memory>
#include <string>

#include "game/pages/state.h"
#include "platform/handle.h"

namespace platform { class Text; }

namespace game {

class Game;
class CommandButton;
class StatBar;

inline constexpr int kLessonEnergy = 10;
inline constexpr int kLessonsToMaster = 10;
inline constexpr int kLessonsWithoutStats = 30;

// The study popup of one skill, over the dimmed grid.
class StudyPopup : public platform::Group {
public:
    std::string whichSkill;
    int skillNum = 0;
    int learningCost = kLessonsToMaster;
    bool canTrain = true;
    std::shared_ptr<CommandButton> skillButton;
    std::shared_ptr<StatBar> barGrp;
    std::shared_ptr<platform::Text> costText;  // the energy line
    std::shared_ptr<CommandButton> b_ok;
    std::shared_ptr<PageControl> b_no;
    double myY = 0;  // where the mastered stamp stands
    platform::TimerHandle timer;
};

// The lessons a skill needs: 30 while any of the player's stats is below the
// skill's minimum, else 10.
int lessonsToMaster(const Game& game, const std::string& skill);

void createTrainSkillsPage(Game& game);
void createSkillPopUp(Game& game, const std::string& skill, int skillNum);
// One lesson, pressed on the open popup's OK button.
void trainSkill_f(Game& game);
void skillMastered(Game& game, const std::string& skill);

// The open study popup, or null.
StudyPopup* openStudyPopup(const Game& game);

}  // namespace game
