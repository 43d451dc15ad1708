/*
 * Fills the lists of quests a player can take or already holds, as list kinds that the list page
 * calls back. The day boards and my jobs share one row filler: rowSource turns a row number into a
 * quest, and the icons, texts and control are then built from that quest. A day board shows its
 * own quests until one of its kind is held, and then just the held one. Accepting moves a quest
 * from the board to game.data.gangQuest and rebuilds the list, while giving up first swaps the
 * list for a question with two buttons.
 */
#include "game/pages/job_boards.h"

#include <memory>
#include <string>

#include "game/bar/action_bar.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/game.h"
#include "game/figure/figure_speaker.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/title_badge.h"
#include "game/pages/list_page.h"
#include "game/pages/list_rows.h"
#include "game/pages/page_parts.h"
#include "game/pages/quest_rewards.h"
#include "game/rules/logic/job_board_rules.h"
#include "game/rules/logic/quest_progress.h"
#include "game/shell/sounds.h"
#include "game/interface/head_photo.h"
#include "platform/image.h"

namespace game {

namespace {

constexpr double kBoardRowHeight = 160;
constexpr double kMyJobsRowHeight = 220;
// Draws my jobs rows closer together: with the list page's overlap of 5 their centres lie 220 - 5
// - 30 = 185 apart.
constexpr double kMyJobsShift = -30;
constexpr double kPaperWidth = 310;
constexpr double kLabelHeight = 60;
constexpr double kLabelWidth = 200;
constexpr double kIconY = -45;
constexpr double kFirstIconX = -115;
constexpr double kIconPitch = 70;
constexpr double kThirdIconBack = 5;
constexpr double kThirdIconBackAfterPrisoner = 10;
constexpr double kUnderIconY = -5;
constexpr double kButtonX = 110;
constexpr double kDescriptionY = 28;
constexpr double kNoRewardDrop = 10;
constexpr double kDescriptionWidth = 300;
constexpr double kRewardY = 64;
constexpr double kRewardWidth = 290;
constexpr double kPhotoScale = 0.7;
constexpr double kNameWidth = 66;
constexpr double kIconScale = 0.8;
constexpr double kControlSlop = 5;
constexpr int kAcceptFrame = 4;
constexpr int kGiveUpFrame = 3;
constexpr int kCompleteFrame = 4;
constexpr platform::Color kPurple{0.5, 0, 0.5, 1};
constexpr platform::Color kGrey{0.4, 0.4, 0.4, 1};
constexpr platform::Color kDarkRed{0.55, 0, 0, 1};
constexpr platform::Color kOlive{0.4, 0.4, 0, 1};

struct BoardTexts {
    const char* title;
    // Empty: the header shows the gang's full name on its second line instead.
    const char* second;
    // The header's fourth line while a quest of this board is held; `open` takes its place
    // otherwise.
    const char* held;
    const char* open;
};
const ByName<BoardTexts> kBoardTexts{
    {"gangJobs", {"gangJob1", "", "gangJob2", "gangJob3"}},
    {"commonJobs", {"commonJob1", "commonJob2", "commonJob3", "commonJob4"}},
    {"snitchJobs", {"snitch1", "snitch3", "snitch2", "snitch5"}},
};

struct CategoryLabel {
    const char* text;
    platform::Color colour;
    double size;
};
// Keyed by a quest's category, which is wider than the boards: boxing and personal quests have a
// label but no board here.
const ByName<CategoryLabel> kCategoryLabels{
    {"gangJobs", {"gangJob1", kPurple, 18}},      {"commonJobs", {"commonJob1", kGrey, 18}},
    {"boxing", {"boxingJob", kDarkRed, 18}},      {"snitchJobs", {"snitch1", kDarkRed, 15}},
    {"personal", {"personal", kOlive, 18}},
};

std::string framed(const Game& game, const char* key) { return "~~~~ " + game.texts.text("actions", key) + " ~~~~"; }

// A row of the open list: its quest and, for a held one, its index among the held quests.
struct QuestRowSource {
    // Points into the board or the held list itself. The row's controls therefore keep an index,
    // not this pointer, and look the quest up again when tapped.
    QuestEntry* quest = nullptr;
    // Counts from 1; 0 marks a quest still on a board, which is how addQuestControl knows to offer
    // accept.
    int heldIndex = 0;
};

// In my jobs the row number is the held index. On a day board a held quest of that kind takes row
// 1 whatever its held index is: if it is third among the held quests, row 1 gives heldIndex 3.
// With none held, the row number counts along the board. The quest is null when the row has
// nothing behind it.
QuestRowSource rowSource(Game& game, int index) {
    const std::string& kind = game.listScroll.whichList;
    OneList<QuestEntry>& held = game.data.gangQuest;
    if (kind == "myJobs") return held.has(index) ? QuestRowSource{&held[index], index} : QuestRowSource{};
    if (const auto heldIndex = heldQuestOf(held, kind))
        return index == 1 ? QuestRowSource{&held[*heldIndex], *heldIndex} : QuestRowSource{};
    OneList<QuestEntry>* board = dayBoard(game, kind);
    return board && board->has(index) ? QuestRowSource{&(*board)[index], 0} : QuestRowSource{};
}

// Must agree with rowSource: a board with five quests still counts one row while a quest of its
// kind is held, and a missing board counts none.
int boardRowCount(Game& game, const std::string& kind) {
    if (heldQuestOf(game.data.gangQuest, kind)) return 1;
    const OneList<QuestEntry>* board = dayBoard(game, kind);
    return board ? board->size() : 0;
}

void acceptQuest_f(Game& game, int rowIndex) {
    playSound(game, "mouseUp");
    // A copy, because createListGrp takes the name by reference and clears game.listScroll before
    // it has finished with that name.
    const ListScroll list = game.listScroll;
    OneList<QuestEntry>* board = dayBoard(game, list.whichList);
    // Nothing is accepted if the board or the row has gone since the control was made.
    if (!board || !board->has(rowIndex)) return;
    // Copied into the held quests before the erase, since afterwards rowIndex no longer stands for
    // this quest.
    game.data.gangQuest.push_back((*board)[rowIndex]);
    board->erase(rowIndex);
    // The other rows' controls still hold row numbers from before the erase, so the whole list is
    // built anew.
    createListGrp(game, list.whichList, list.whichGang);
    showActionButtons(game, ButtonRow{"back"});
}

// Gives nothing up yet: the quest stays held while the list closes and the cancel and give-up
// buttons appear with a question from the main character.
void giveUpQuest_f(Game& game, int heldIndex) {
    playSound(game, "mouseUp");
    // Taken before the list closes, so that the cancel button can carry the name of the list the
    // player came from.
    const std::string kind = game.listScroll.whichList;
    closeRollDiceGrp(game, {.noRestore = true});
    showActionButtons(game, ButtonRow{"cancel", "giveUp"});
    auto& buttons = game.btmNavGrp.buttonGrp;
    if (buttons.size() >= 2) {
        buttons[0]->whichButton = kind;
        // The held index travels on the button, so the held quests must keep their order until it
        // is pressed.
        buttons[1]->fields.whichJob = heldIndex;
    }
    if (const auto player = game.sceneGrp.mainChar)
        createDialogue(game, game.texts.text("actions", "myJob6"), figureSpeaker(*player), {.colour = "red"});
}

// A value of 0 asks for any inmate; other values are roster numbers, looked up among the guards or
// the prisoners by key. A number the roster lacks gives an empty name.
std::string personName(const Game& game, const QuestRow& row) {
    if (row.value == 0) return game.texts.text("notice", "anyInmate");
    const Roster& roster = game.roster;
    if (row.key == "guards") return roster.allGuards.has(row.value) ? roster.guard(row.value).charStats.name : "";
    return roster.allPrisoners.has(row.value) ? roster.prisoner(row.value).charStats.name : "";
}

void addPersonIcon(Game& game, platform::Group& row, const QuestRow& person, double x, double y) {
    const bool staff = person.key == "guards";
    const std::string head = person.value == 0 ? kAnyoneHead : std::to_string(person.value);
    auto photo = createHeadPhoto(game, {.head = head, .isStaff = staff}, row, x, y);
    photo->xScale = photo->yScale = kPhotoScale;
    auto name = addText(row, personName(game, person), kMyFont, 11, x, y + 40);
    // Only names that are too wide are squeezed: one 88 wide gets the scale 66 / 88 = 0.75.
    if (name->width() > kNameWidth) name->xScale = kNameWidth / name->width();
}

// Shows at most the first three requirements, from left to right at x -115, -45 and 25. People get
// a photo and a name; the rest get a title badge or an item icon, with a count below if a number
// is asked for.
void addRequirementIcons(Game& game, platform::Group& row, QuestEntry& quest, double top) {
    // The list counts from 1, so items[1] is the first requirement; the test for empty has to come
    // before it.
    const bool prisonerFirst = !quest.items.empty() && quest.items[1].key == "prisoner";
    for (int k = 1; k <= quest.items.size() && k <= 3; ++k) {
        QuestRow& requirement = quest.items[k];
        double x = kFirstIconX + kIconPitch * (k - 1);
        const double y = top + kIconY;
        if (requirement.key == "prisoner" || requirement.key == "guards") {
            addPersonIcon(game, row, requirement, x, y);
            // People have no count, so the progress and number steps below are skipped, and so is
            // the shift of the third icon.
            continue;
        }
        // Brought up to date before rowHad is asked for the number to show.
        refreshGoalProgress(game, requirement);
        // The third icon moves back from 25 to 20, or to 15 when the first requirement is a
        // prisoner.
        if (k == 3) x -= prisonerFirst ? kThirdIconBackAfterPrisoner : kThirdIconBack;
        if (requirement.kind == "title") {
            createTitles(game, requirement.key, x, y, row);
        } else {
            const CommandButtonPtr icon = createItemButton(game, requirement.key, x, y, &row, kAutoFrame);
            icon->xScale = icon->yScale = kIconScale;
        }
        // A requirement with value 0 shows its icon alone, without a count.
        if (requirement.value == 0) continue;
        const int had = rowHad(game, quest, requirement);
        // Having 2 of 3 gives a red "2/3"; from 3 on the count turns blue.
        addText(row, std::to_string(had) + "/" + std::to_string(requirement.value), kMyFont2, 14, x,
                top + kUnderIconY + 12, had >= requirement.value ? kBlue : kRed);
    }
}

void addQuestTexts(Game& game, platform::Group& row, const QuestEntry& quest, double top) {
    const bool french = game.texts.language() == "fr";
    // The smaller size is for French and for quests without rewards; other descriptions get 12.
    const double size = !quest.rewards || french ? 11 : 12;
    // Without a reward line below it, the description sits 10 lower, at 38 instead of 28 from the
    // paper's centre.
    createMultiLineText(game, {.text = quest.description, .font = kMyFont, .fontSize = size,
                               .width = kDescriptionWidth, .x = 0,
                               .y = top + kDescriptionY + (quest.rewards ? 0 : kNoRewardDrop), .displayGrp = &row});
    if (!quest.rewards) return;
    auto reward = addText(row, rewardLine(game, *quest.rewards), kMyFont2, 13, 0, top + kRewardY, kBlue);
    if (reward->width() > kRewardWidth) reward->xScale = kRewardWidth / reward->width();
}

// Gives a row at most one control: accept for a quest on a board, complete for a held one that is
// done, give up for a held one that is not. A held quest that is unfinished and has cannotCancel
// set gets none.
void addQuestControl(Game& game, ListRow& row, const QuestRowSource& source, int rowIndex, double top) {
    if (source.heldIndex == 0) {
        // Accept works with the row number on the board, while the controls of held quests below
        // work with the held index.
        addRowControl(game, row, "accept", kAcceptFrame, kButtonX, top + kIconY,
                      [rowIndex](Game& g, const std::string&, const ButtonFields&) { acceptQuest_f(g, rowIndex); },
                      std::nullopt);
        return;
    }
    const int index = source.heldIndex;
    if (checkIfGangQuestComplete(game, index)) {
        addRowControl(game, row, "complete", kCompleteFrame, kButtonX, top + kIconY,
                      [index](Game& g, const std::string&, const ButtonFields&) { completeQuest_f(g, index); },
                      kControlSlop);
    } else if (source.quest->cannotCancel != true) {
        addRowControl(game, row, "giveUp", kGiveUpFrame, kButtonX, top + kIconY,
                      [index](Game& g, const std::string&, const ButtonFields&) { giveUpQuest_f(g, index); },
                      kControlSlop);
    }
}

// Serves all four lists. A row without a quest stays as it is, and `top` is the centre of the
// quest's paper within the row.
void fillQuestRow(Game& game, ListRow& row, int index) {
    const QuestRowSource source = rowSource(game, index);
    if (!source.quest) return;
    double top = 0;
    if (game.listScroll.whichList == "myJobs") {
        // A my jobs row is 220 high: 60 for the label and 160 for the paper. Moving the paper's
        // centre down by 30 makes it span -50 to 110 and leaves the label's room above.
        top = kLabelHeight / 2;
        // Drawn here because my jobs is registered without a paper; the list page would centre one
        // in the row.
        row.insert(std::make_shared<platform::Image>("paper_mission2.png", kPaperWidth, kBoardRowHeight))->y = top;
        if (const CategoryLabel* label = findIn(kCategoryLabels, source.quest->category)) {
            // Comes to 30 - 80 - 30 + 5 = -75, so the label ends at -45 and overlaps the paper's
            // top edge by 5.
            const double labelY = top - kBoardRowHeight / 2 - kLabelHeight / 2 + 5;
            row.insert(std::make_shared<platform::Image>("paper_small.png", kLabelWidth, kLabelHeight))->y = labelY;
            addText(row, game.texts.text("actions", label->text), kMyFont2, label->size, 0, labelY, label->colour);
        }
    }
    row.myIconsGrp = row.insert(std::make_shared<platform::Group>());
    addRequirementIcons(game, *row.myIconsGrp, *source.quest, top);
    addQuestTexts(game, row, *source.quest, top);
    addQuestControl(game, row, source, index, top);
}

std::array<ListLine, 4> boardHeader(Game& game, const std::string& kind, int gang) {
    // Not checked for null, so kind must be a key of kBoardTexts; registerJobBoards passes only
    // those.
    const BoardTexts& texts = *findIn(kBoardTexts, kind);
    const std::optional<int> held = heldQuestOf(game.data.gangQuest, kind);
    // Works because the list page puts the new header into rollDiceGrp before it asks for these
    // lines.
    if (const auto header = game.rollDiceGrp) header->questCheck = held.has_value();
    const auto& gangs = game.table.gangArray;
    // The gang matters only to a board whose second text is empty; an unknown gang leaves the line
    // blank.
    const std::string second = *texts.second ? game.texts.text("actions", texts.second)
                               : gangs.has(gang)  ? gangs[gang].gangFullName
                                                  : "";
    const std::string fourth = game.texts.text("actions", held ? texts.held : texts.open);
    return {framed(game, texts.title), ListLine(second, kPurple), "",
            ListLine(fourth, held ? kBlue : kGreen, held.has_value())};
}

bool anyHeldComplete(Game& game) {
    for (int index = 1; index <= game.data.gangQuest.size(); ++index)
        if (checkIfGangQuestComplete(game, index)) return true;
    return false;
}

std::array<ListLine, 4> myJobsHeader(Game& game, int) {
    if (const auto header = game.rollDiceGrp) header->questCheck = true;
    const Texts& texts = game.texts;
    // Tested in this order: no held quests, at least one ready to complete, none ready yet.
    const char* fourth = game.data.gangQuest.empty() ? "myJob4" : anyHeldComplete(game) ? "myJob2" : "myJob3";
    return {framed(game, "myJob1"), texts.text("actions", "gangJob4"), texts.text("actions", "commonJob5"),
            texts.text("actions", fourth)};
}

}  // namespace

// False for "myJobs", which is registered apart and has no entry in the table.
bool isJobBoard(std::string_view kind) { return kBoardTexts.contains(kind); }

void registerJobBoards(Game& game) {
    // The table drives the registration, so its keys are also the list kinds; each lambda keeps
    // its own copy of the name.
    for (const auto& [name, texts] : kBoardTexts) {
        registerListKind(game, name,
                         {.rowHeight = kBoardRowHeight,
                          .paper = "paper_mission2.png",
                          .prepare = [](Game& g, int) { makeSnitchBoardIfMissing(g); },
                          .count = [kind = name](Game& g) { return boardRowCount(g, kind); },
                          .header = [kind = name](Game& g, int gang) { return boardHeader(g, kind, gang); },
                          .fillRow = fillQuestRow});
    }
    // The held quests are sorted in prepare, which runs before any row is filled. Sorting them
    // while rows are shown would leave the controls' held indexes on the wrong quests.
    registerListKind(game, "myJobs",
                     {.rowHeight = kMyJobsRowHeight,
                      .shift = kMyJobsShift,
                      .paper = "",
                      .prepare = [](Game& g, int) { sortHeldQuests(g.data.gangQuest); },
                      .count = [](Game& g) { return g.data.gangQuest.size(); },
                      .header = myJobsHeader,
                      .fillRow = fillQuestRow});
}

}  // namespace game
