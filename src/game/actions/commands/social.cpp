/*
 * Handles the presses for spending time with another person or a gang. Talks and pastimes take two
 * presses: the first lays out cost panels and reels, and the second, recognised by the reels being
 * on, checks the energy and starts the roll. A prisoner whose relation is already full gets an
 * offer of lessons or recruitment instead of a roll. Lessons pass from learnSkills to learnSkill2,
 * which runs once to show the fee and once to take it, with the chosen skill carried in the
 * button's own fields.
 */
#include "game/actions/commands/social.h"

#include <array>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/roll_tutorial.h"
#include "game/core/scene_ids.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_start.h"
#include "game/roll/spin_box.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_targets.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"
#include "game/stage/clock.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kBestFriend = 100;
constexpr int kStaffMood = 30;  // staff will not talk to a player less happy than this
constexpr int kTalkEnergy = 7;
constexpr int kSolitaryTalkEnergy = 15;
constexpr int kRollTutorialReels = 3;   // the step at which the roll waits for a reel's popup
constexpr int kTutorialRelationRoll = 6;
constexpr int kTutorialAfterRoll = 7;
constexpr std::size_t kSkillsShown = 4;

// The views refer to string literals, so an entry can be kept and used at any later time.
struct Pastime {
    std::string_view command;
    std::string_view gang;
    std::array<std::string_view, 3> reels;  // "" past the last
    int energy;
    std::string_view skill;
};

constexpr std::array<Pastime, 4> kPastimes = {{
    {"bodyBuilding", "mobsters", {"str", "str", "str"}, 45, "bodyBuilding"},
    {"chess", "goldCoin", {"int", "", ""}, 15, "chess"},
    {"chat", "heartBreakers", {"cha", "", ""}, 15, "social"},
    {"basketball", "rosesAndGuns", {"agi", "agi", ""}, 30, "basketball"},
}};

const platform::Color kBlue{0, 0, 1, 1};
const platform::Color kPurple{0.5, 0, 0.75, 1};

// This is the switch between the first and second press of talks and pastimes. Whatever hides the
// reels sends the next press back to the offer.
bool reelsShown(const Game& game) { return game.spinBoxGrp && game.spinBoxGrp->isOn; }

std::string costLine(const Game& game, int energy) {
    return game.texts.text("stats", "cost") + ": " + std::to_string(energy) + " " + game.texts.text("stats", "energy");
}

// Colours the line `fromEnd` lines before the last (0: the last) of a text panel.
void colourLine(const std::shared_ptr<DescriptionGrp>& panel, std::size_t fromEnd, const platform::Color& colour) {
    if (!panel || !panel->descriptionText) return;
    const auto& lines = panel->descriptionText->children();
    // Also protects the unsigned subtraction below. With 3 lines, fromEnd 0 gives index 2 and
    // fromEnd 1 gives index 1, while fromEnd 3 would wrap around and is turned away here.
    if (lines.size() <= fromEnd) return;
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(lines[lines.size() - 1 - fromEnd])) text->fill = colour;
}

std::shared_ptr<DescriptionGrp> textPanel(Game& game, const std::string& title, const std::string& text, double position,
                                          const std::string& colour = "") {
    return createDescriptionGrp(game, {.titlePicture = game.texts.picture(title), .position = position, .text = text,
                                       .colour = colour});
}

// Takes the energy without testing it, so a caller must have passed checkEnergy first, as rollTalk
// and the pastimes do.
void rollReels(Game& game, int energy) {
    updateClock(game, 1);
    startRoll(game);
    clearActionButtons(game);
    changeStat(game, "energy", -energy);
}

// The talk of "social" and "flirt" --------------------------------------------------------

int talkEnergy(const Game& game) { return game.sceneGrp.whichScene == scenes::kSolitary ? kSolitaryTalkEnergy : kTalkEnergy; }

bool barQuestOn(Game& game, const CharFigure& person) {
    return getQuestBarForChar(game, questPlaceHere(game), {.charNum = person.charNum, .isGuard = person.isGuard}).has_value();
}

// The advice differs by listener: the doctor has a line of their own, other staff share one. The
// mood limit is filled into the text from kStaffMood, so changing the constant changes both the
// test and the message.
void refuseWhenDepressed(Game& game, const CharFigurePtr& person) {
    closeDialogue(game, true);
    const bool doctor = person == game.sceneGrp.docChar;
    const std::string text = game.texts.text("myDialogue", "depressed1") + "\n" +
                             fill(game.texts.text("myDialogue", doctor ? "depressed2" : "depressed3"),
                                  placeholder::kNumber, kStaffMood);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = textPanel(game, "t_tips.png", text, kPanelMid, "red");
    showActionButtons(game, ButtonRow{"back"});
    game.sceneGrp.allCharClickable = false;
}

void offerTalk(Game& game, const std::string& command) {
    const int energy = talkEnergy(game);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = textPanel(game, "t_description.png",
                                    game.texts.text("recruit", 18) + "\n" + game.texts.text("recruit", 17) + "\n" +
                                        costLine(game, energy),
                                    kPanelTop);
    // The cost is the last line of the text, so counting from the end finds it however many lines
    // the texts before it take up.
    colourLine(game.descriptionGrp, 0, kBlue);
    removeSidePanel(game.playerBonusGrp);
    const BonusList* bonus = game.table.bonusList(command);
    game.playerBonusGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_playerBonus.png"),
                                                      .data = bonus ? *bonus : BonusList{},
                                                      .position = kPanelBtm});
    showActionButtons(game, ButtonRow{"back", command});
    game.sceneGrp.allCharClickable = false;
    createSpinBoxGrp(game, {"cha"});
    showSpinBoxGrp(game);
    // Zero means the roll tutorial has not started. Setting 1 here makes it start on the first
    // offer only, and it is created after the reels it belongs to are shown.
    if (!game.data.tutorialRoll) {
        game.data.tutorialRoll = 1;
        createTutorialRoll_f(game);
    }
}

// Runs on the second press of a talk. It does nothing while the tutorial waits at one of its two
// blocking steps, or when the energy is short, and in those cases the offer stays as it was.
void rollTalk(Game& game) {
    GameData& data = game.data;
    if (data.tutorialRoll == kRollTutorialReels || data.tutorial == kTutorialRelationRoll) return;
    const int energy = talkEnergy(game);
    if (!checkEnergy(game, energy)) return;
    rollReels(game, energy);
    // The roll has started by now, so the tutorial can close. The main tutorial moves on only from
    // its own step, from 7 to 8; at any other value it is left alone.
    if (game.tutorialGrp) {
        removeTutorialRoll(game);
        data.tutorialRoll = kRollTutorialDone;
        if (data.tutorial == kTutorialAfterRoll) data.tutorial = kTutorialAfterRoll + 1;
    }
}

void offerBestFriend(Game& game) {
    removeSidePanel(game.descriptionGrp);
    closeDialogue(game, true);
    game.descriptionGrp = textPanel(game, "t_description.png", game.texts.text("recruit", 1), kPanelMid);
    showActionButtons(game, ButtonRow{"back", "learnSkills", "recruit"});
    game.sceneGrp.allCharClickable = false;
}

// The order of the tests matters: the mood of the player turns staff away before any offer, and
// the best friend check comes before the reels, so a full relation is not rolled for again.
void talk(Game& game, Press& press) {
    const CharFigurePtr person = game.sceneGrp.currentSelectedChar;
    if (!person) return;
    if (press.command == "flirt") closeDialogue(game, true);
    const bool staff = person->gang == "guards";
    // A mood of 29 is refused and 30 is enough. Prisoners are not subject to this test.
    if (staff && game.data.stats[1] < kStaffMood) {
        refuseWhenDepressed(game, person);
        return;
    }
    const OneList<int>& relations = game.data.relationPrisoner;
    // A prisoner without an entry counts as a relation of 0.
    const int relation = relations.has(person->charNum) ? relations[person->charNum] : 0;
    // An active bar quest for this person keeps the talk and its roll available even at full
    // relation.
    if (!staff && !person->isGuard && relation >= kBestFriend && !barQuestOn(game, *person)) {
        offerBestFriend(game);
        return;
    }
    if (reelsShown(game)) rollTalk(game);
    else offerTalk(game, press.command);
}

// The gangs' pastimes ------------------------------------------------------------------------

std::string gangFullName(const Game& game, std::string_view gang) {
    const int number = game.table.gangNumber(gang);
    return game.table.gangArray.has(number) ? game.table.gangArray[number].gangFullName : "";
}

void offerPastime(Game& game, const Pastime& pastime) {
    SceneGrp& scene = game.sceneGrp;
    // Set before the relation display is called for, so that the gang is already chosen when it is
    // drawn.
    scene.currentSelectedGang = std::string(pastime.gang);
    showTopRelationGrp(game);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = textPanel(game, "t_description.png",
                                    game.texts.text("recruit", 18) + "\n~~~ " + gangFullName(game, pastime.gang) +
                                        " ~~~\n" + costLine(game, pastime.energy),
                                    kPanelTop);
    // The text ends with the gang's name and then the cost, so 1 from the end is the name and 0
    // the cost.
    colourLine(game.descriptionGrp, 1, kPurple);
    colourLine(game.descriptionGrp, 0, kBlue);
    removeSidePanel(game.itemRequiredGrp);
    game.itemRequiredGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_skillsRequired.png"),
                                                       .data = SkillsData{{std::string(pastime.skill)}},
                                                       .position = kPanelBtm});
    const OneList<int>& gangs = game.data.gangRelation;
    const int gang = game.table.gangNumber(pastime.gang);
    // At a relation of 100 the row holds only "back" and no reels are created, so the pastime
    // cannot go on to a roll.
    if (gangs.has(gang) && gangs[gang] >= kBestFriend) {
        showActionButtons(game, ButtonRow{"back"});
        showActionNotice(game, game.texts.text("notice", "maxRelation"), true);
    } else {
        showActionButtons(game, ButtonRow{"back", std::string(pastime.command)});
        std::vector<std::string> reels;
        // Unused places are dropped, so basketball gets two reels, chess one and bodyBuilding
        // three.
        for (const std::string_view reel : pastime.reels)
            if (!reel.empty()) reels.emplace_back(reel);
        createSpinBoxGrp(game, reels);
        showSpinBoxGrp(game);
    }
    scene.allCharClickable = false;
}

void registerPastime(CommandTable& table, const Pastime& pastime) {
    // The callback keeps a reference, which holds because the registering loop passes elements of
    // the static kPastimes. A temporary or a loop copy would leave it dangling.
    table.addGeneric(std::string(pastime.command), [&pastime](Game& game, Press&) {
        closeDialogue(game, true);
        if (!reelsShown(game)) {
            offerPastime(game, pastime);
            return;
        }
        // The skill is tested first, and the energy is tested only if that passes. Nothing is
        // spent unless both succeed.
        if (checkSkill(game, pastime.skill) && checkEnergy(game, pastime.energy)) rollReels(game, pastime.energy);
    });
}

// A best friend's lessons ----------------------------------------------------------------

// The next four of the friend's skills from where the last group ended, wrapping.
std::vector<std::string> nextSkills(const OneList<std::string>& skills, int& startAt) {
    const std::size_t count = skills.vector().size();
    if (count <= kSkillsShown) return skills.vector();
    std::vector<std::string> shown;
    // startAt counts from 1, and anything lower is read as 1. With six skills and startAt 1 the
    // group is 1, 2, 3, 4 and startAt becomes 5; the next group is 5, 6, 1, 2 and startAt becomes
    // 3.
    std::size_t at = static_cast<std::size_t>(std::max(startAt, 1) - 1) % count;
    for (std::size_t i = 0; i < kSkillsShown; ++i, at = (at + 1) % count) shown.push_back(skills.vector()[at]);
    startAt = static_cast<int>(at) + 1;
    return shown;
}

void learnSkills(Game& game, Press&) {
    const CharFigurePtr friendFigure = game.sceneGrp.currentSelectedChar;
    if (!friendFigure) return;
    removeSidePanel(game.descriptionGrp);
    say(game, friendFigure, game.texts.text("actions", "learnSkill"));
    // The position is kept on the friend's figure and passed by reference, so each press of
    // learnSkills moves this friend's list on when there are more than four skills.
    const std::vector<std::string> skills =
        nextSkills(game.roster.prisoner(friendFigure->charNum).charInfos.skills, friendFigure->learnSkillCount);
    ButtonRow row{"cancel"};
    for (const std::string& skill : skills) row.push_back(skill);
    showRowRetargeted(game, row, 1, "social");
    auto& buttons = game.btmNavGrp.buttonGrp;
    // Index 0 is "cancel", so the skills begin at 1. The skill's name has to be saved in the
    // fields before whichButton is overwritten, because that is where it comes from.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        buttons[i]->fields.learnSkill = buttons[i]->whichButton;
        buttons[i]->whichButton = "learnSkill2";
    }
}

// Gives -1 when there is no entry. Any value from 0 up means that the skill has been taught and is
// being practised.
int skillProgress(const Game& game, const std::string& skill) {
    const int number = game.table.skillNumber(skill);
    const OneList<int>& progress = game.data.skillProgressArray;
    return progress.has(number) ? progress[number] : -1;
}

void offerLesson(Game& game, const std::string& skill, const SkillStudy& study) {
    closeDialogue(game, true);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
               .data = ItemsData{{{study.item, 1}}, study.requirement, 0},
               .position = kPanelMid});
    // The second button is laid out under the item's name and then pointed at learnSkill2, so
    // pressing it pays the fee. Without the skill in its fields the next press would not know
    // which lesson was meant.
    showRowRetargeted(game, ButtonRow{"cancel", study.item}, 1, "learnSkills");
    if (game.btmNavGrp.buttonGrp.size() >= 2) {
        CommandButton& fee = *game.btmNavGrp.buttonGrp[1];
        fee.whichButton = "learnSkill2";
        fee.fields.learnSkill = skill;
    }
}

void takeLesson(Game& game, const std::string& skill, const SkillStudy& study) {
    // The item was only shown in the offer, so this is where it is first required. If it is
    // missing, the fee panel stays and no time passes.
    if (!checkInventory(game, study.item, 1)) return;
    removeSidePanel(game.descriptionGrp);
    updateClock(game, 1);
    createOutCome(game, "learnSkills");
    addOutComeText(game, game.texts.text("learnSkill_info", "newSkill"), "blue");
    addOutComeSkill(game, skill);
    addOutCome(game, study.item, -1, true, endService);
    const int number = game.table.skillNumber(skill);
    // Zero marks the skill as begun, which makes learnSkill2 answer with the practice line from
    // now on instead of selling the lesson again.
    if (game.data.skillProgressArray.has(number)) game.data.skillProgressArray[number] = 0;
}

void learnSkill2(Game& game, Press& press) {
    const std::string& skill = press.fields.learnSkill;
    // Mastered and already begun skills are turned away before any fee is mentioned. These presses
    // are not remembered, so "learnSkills" can still be the previous press when another skill is
    // picked.
    if (contains(game.data.charInfos.skills, skill)) {
        playerSays(game, game.texts.text("learnSkill_info", "mastered"), "blue");
        press.rememberPress = false;
        return;
    }
    if (skillProgress(game, skill) >= 0) {
        playerSays(game, game.texts.text("learnSkill_info", "practise"));
        press.rememberPress = false;
        return;
    }
    const SkillStudy* study = findIn(game.table.learnSkill_info, skill);
    // A skill without an entry in the study table has no lesson, and the press does nothing.
    if (!study) return;
    // Coming from the list of skills means the fee has yet to be shown; any other previous press
    // is taken as agreement to pay.
    if (game.dispatch.prevButton == "learnSkills") offerLesson(game, skill, *study);
    else takeLesson(game, skill, *study);
}

}  // namespace

void registerSocialCommands(CommandTable& table) {
    table.addGeneric("social", talk);
    table.addGeneric("flirt", talk);
    for (const Pastime& pastime : kPastimes) registerPastime(table, pastime);
    table.addGeneric("learnSkills", learnSkills);
    table.addGeneric("learnSkill2", learnSkill2);
}

}  // namespace game
