/*
 * Seats the diners and runs lunch up to the walk out. updateKitchenTimer sends the head of the
 * food line to sitAtKitchenTable, which draws a seat, reserves it and starts the walk; the walk
 * ends in arriveAtSeat. Once everyone on the player's table side has put down his tray, the claim
 * on that side decides between startLunch and a confrontation. The steps share the scene's lunch
 * state: the seat rows, the food holders, the line and the player's table. Rows, sides and seats
 * count from 1 in it, and a player's row of 0 means that he has no table yet.
 */
#include "game/stage/lunch_hall.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/core/shuffle.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/stage/clock.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/figure_kit.h"
#include "game/stage/schedule.h"
#include "game/stage/shower_queue.h"
#include "game/stage/tweens.h"
#include "game/stage/walk_cycle.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kTriesApart = 10;
// The aisle that walks to a seat and walks out both pass through, so figures turn here and don't
// cut across the tables.
constexpr double kLineAisleX = 300;
constexpr double kExitY = 200;
constexpr double kExitOffX = 400;
constexpr double kTrayDrop = 10;
constexpr double kTrayMs = 100;
constexpr double kLineStep = 30;
constexpr int kTimerFrames = 7;

// The full row goes only to the player's table mates. Other diners get the shorter row below, so
// food can be offered to them but not taken.
const ButtonRow kMateRow = {"deselect", "offerFood", "offerDesert", "takeFood", "takeDesert"};
const ButtonRow kDinerRow = {"deselect", "offerFood", "offerDesert"};

// Seats stand 36 apart, with 33 more between the two tables, and each gets a shift of -4 to 5.
// Seat 3 lies around 102 and seat 4 around 171, so seat 4 ends up between 167 and 176.
double seatX(Game& game, int seat) { return 36 * seat - 6 + (seat >= 4 ? 33 : 0) + game.random.random(1, 10) - 5; }

// Turns a count from 1 into an index. Passing 0 wraps to a huge value, so the player's row must be
// tested for 0 first.
std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

// Side 1 covers seats 1 to 3 and side 2 seats 4 to 6.
bool hasFreeSeat(const SeatRow& seats, int side) {
    for (int seat = 3 * side - 2; seat <= 3 * side; ++seat)
        if (!seats[at(seat)]) return true;
    return false;
}

// A walker without a gang refuses a side where anyone has one, the player included. A gang member
// refuses anyone outside his gang, even the gangless, but puts up with the player whatever his
// gang.
bool sideRefuses(const SeatRow& seats, int side, const std::string& gang) {
    for (int seat = 3 * side - 2; seat <= 3 * side; ++seat) {
        const CharFigurePtr& f = seats[at(seat)];
        if (!f) continue;
        if (gang.empty() ? !f->gang.empty() : !f->isPlayer && f->gang != gang) return true;
    }
    return false;
}

struct Seating {
    int row = 0;
    int side = 0;
    int seat = 0;
};

// Ten tries keeping gangs apart, as drawn; then any row and side with a free seat.
std::optional<Seating> chooseSeat(Game& game, std::optional<int> row, std::optional<int> side, const std::string& gang) {
    SceneGrp& scene = game.sceneGrp;
    // Only what the caller left open is drawn again on each try. With row and side both given, all
    // ten tries test the same three seats.
    for (int tries = 1; tries <= kTriesApart; ++tries) {
        const int r = row.value_or(game.random.random(1, kKitchenRows));
        const int s = side.value_or(game.random.random(1, 2));
        if (const auto seat = findFreeSeat(game, scene.lunch->sortCharArray[at(r)], s, true, gang)) return Seating{r, s, *seat};
    }
    // The fallback lists every side that still has room within the given limits, so a free seat is
    // found whenever one exists. Each side counts once, whether it has one free seat or three.
    std::vector<std::pair<int, int>> open;
    for (int r = 1; r <= kKitchenRows; ++r)
        for (int s = 1; s <= 2; ++s)
            if ((!row || *row == r) && (!side || *side == s) && hasFreeSeat(scene.lunch->sortCharArray[at(r)], s)) open.push_back({r, s});
    if (open.empty()) return std::nullopt;
    const auto [r, s] = pick(game.random, open);
    // With keepApart off, the only way to get no seat is a full side, and those were left out of
    // the list. So there is a value to dereference.
    return Seating{r, s, *findFreeSeat(game, scene.lunch->sortCharArray[at(r)], s, false, gang)};
}

void showHolder(FoodHolder& holder) {
    holder.isVisible = true;
    holder.food->isVisible = true;
    holder.plate->isVisible = false;
}

void stepFoodLineForward(Game& game) {
    for (const CharFigurePtr& f : game.sceneGrp.lunch->foodLine) {
        f->shortWalk = true;
        f->destinationArray = {{f->x + kLineStep, f->y}};
        f->walkTimer = getWalkTime(game, 0, kLineStep, f->doubleSpd, f->tripleSpd);
        cancelCharTransitions(game, *f);
        f->action = CharAction::walking;
        walkStep1(game, *f);
    }
}

void walkToSeat(Game& game, CharFigure& f, const Seating& seating, double x) {
    SceneGrp& scene = game.sceneGrp;
    const double rowY = scene.lunch->kitchenTablePosY[at(seating.row)];
    // Three legs: along the figure's own height to the aisle, up or down it to the table row, then
    // back to the seat.
    f.destinationArray = {{kLineAisleX, f.y}, {kLineAisleX, rowY}, {x, rowY}};
    // Remembered now so that arriveAtSeat knows which holder to fill when the walk ends.
    f.myFoodOnTable = scene.lunch->kitchenSets[at(seating.row)].foodArray[at(seating.seat)];
    f.kitchen_walkin = true;
    f.walkFinishAction = "kitchen_sit";
    walkToDestination(game, f, true);
    if (f.myFood) {
        f.myFood->isVisible = true;
        figureTween(game, f, f.myFood, {.y = f.myFood->y + kTrayDrop, .time = kTrayMs});
    }
    // Stays on for the whole walk; arriveAtSeat clears it.
    f.noMoveArm = true;
}

// Leaves the food line: its head (the walker) goes, the rest step up.
void leaveFoodLine(Game& game, CharFigure& f) {
    // The figure is matched by address. The others step up even if it wasn't in the line.
    auto& line = game.sceneGrp.lunch->foodLine;
    std::erase_if(line, [&](const CharFigurePtr& c) { return c.get() == &f; });
    stepFoodLineForward(game);
}

enum class ClaimKind { none, ghost, gang, mixed };

// The claimant is the one who speaks for the side. It may still be set when the kind is mixed, so
// test the kind first. The mates are the side's real diners, without the player and phantoms.
struct Claim {
    ClaimKind kind = ClaimKind::none;
    CharFigurePtr claimant;
    std::vector<CharFigurePtr> mates;
};

// offset is 0 for seats 1 to 3 and 3 for seats 4 to 6. Two members of one gang give gang; two
// different gangs, a gangless diner, or a phantom beside a real diner give mixed; the player alone
// gives none. Once mixed, the kind no longer changes.
Claim claimOf(const SeatRow& seats, int offset) {
    Claim claim;
    for (int seat = offset + 1; seat <= offset + 3; ++seat) {
        const CharFigurePtr& f = seats[at(seat)];
        if (!f || f->isPlayer) continue;
        if (f->phantom) {
            if (claim.kind == ClaimKind::none || claim.kind == ClaimKind::ghost) {
                claim.kind = ClaimKind::ghost;
                // With several phantoms the last one becomes the claimant; with a gang it is the
                // first member.
                claim.claimant = f;
            } else if (claim.kind != ClaimKind::mixed) {
                claim.kind = ClaimKind::mixed;
            }
            continue;
        }
        claim.mates.push_back(f);
        if (f->gang.empty()) {
            claim.kind = ClaimKind::mixed;
        } else if (claim.kind == ClaimKind::none) {
            claim.kind = ClaimKind::gang;
            claim.claimant = f;
        } else if (claim.kind == ClaimKind::ghost || (claim.kind == ClaimKind::gang && claim.claimant->gang != f->gang)) {
            claim.kind = ClaimKind::mixed;
        }
    }
    return claim;
}

// A tray in hand means the diner is still walking, since arriveAtSeat drops it. An empty seat also
// makes the side incomplete.
bool sideComplete(const SeatRow& seats, int offset) {
    for (int seat = offset + 1; seat <= offset + 3; ++seat) {
        const CharFigurePtr& f = seats[at(seat)];
        if (!f || f->myFood) return false;
    }
    return true;
}

void openGangTable(Game& game, const CharFigurePtr& holder, const ButtonRow& row, const std::string& line,
                   const std::string& icon) {
    SceneGrp& scene = game.sceneGrp;
    scene.skillButtonArrays = row;
    scene.currentEvent = "gangTable";
    scene.gangTableChar = holder;
    sayLine(game, line, *holder, {.colour = "red", .icon = icon});
    showLocationRow(game);
}

// The player's side is complete: who holds it decides what follows.
void settlePlayerTable(Game& game, CharFigure& player) {
    const LunchScene& lunch = *game.sceneGrp.lunch;
    Claim claim = claimOf(lunch.sortCharArray[at(lunch.playertable.row)], lunch.playertable.offset);
    // Stored before startLunch, which gives these mates their buttons.
    player.SameTableCharsArray = claim.mates;
    if (player.offTableGlow) player.offTableGlow->isVisible = false;
    // The glow also serves as the mark that the table isn't settled. With it gone, later arrivals
    // return early from arriveAtSeat and the claim is judged once.
    player.offTableGlow.reset();
    const std::string& ownGang = game.data.charInfos.gang;
    // A player without a gang counts as a stranger to every gang. His own gang, a mixed side or an
    // empty claim falls through to an ordinary lunch.
    if (claim.kind == ClaimKind::gang && claim.claimant->gang != ownGang) {
        const int gangNum = claim.claimant->gangNum;
        if (!contains(game.data.titles, "titles_takeOver" + std::to_string(gangNum))) {
            openGangTable(game, claim.claimant, {"backDown", "beatUp", "jokes", "bribe"},
                          game.texts.text("myDialogue", "getLost"), "gangLogo" + std::to_string(gangNum));
            return;
        }
        // A gang already taken over welcomes him instead. Lunch starts first, and keepClickable is
        // there so that the line leaves the diners clickable, as startLunch has just made them.
        startLunch(game);
        const std::string welcome = game.texts.text("myDialogue", "lunchTakeOver");
        sayLine(game, welcome, *claim.claimant, {.colour = "blue", .keepClickable = true});
        claim.claimant->myDialogue = welcome;
        claim.claimant->myDialogueColor = "blue";
        return;
    }
    if (claim.kind == ClaimKind::ghost) {
        openGangTable(game, claim.claimant, {"backDown"}, game.texts.text("myDialogue", "getLost2"), "");
        return;
    }
    startLunch(game);
}

bool lunchHall(const Game& game) { return game.sceneGrp.whichScene == scenes::kKitchen && game.sceneGrp.lunchTime; }

}  // namespace

std::optional<int> findFreeSeat(Game& game, const SeatRow& seats, int side, bool keepApart, const std::string& gang) {
    if (!hasFreeSeat(seats, side)) return std::nullopt;
    if (keepApart && sideRefuses(seats, side, gang)) return std::nullopt;
    std::vector<int> free;
    for (int seat = 3 * side - 2; seat <= 3 * side; ++seat)
        if (!seats[at(seat)]) free.push_back(seat);
    return pick(game.random, free);
}

bool sitAtKitchenTable(Game& game, CharFigure* figure, int prisoner, std::optional<int> row, std::optional<int> side) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.lunch) return false;
    // An inmate about to be created has no figure yet, so his gang comes from the roster.
    const std::string gang = prisoner > 0 ? game.roster.prisoner(prisoner).charInfos.gang : figure ? figure->gang : "";
    const std::optional<Seating> seating = chooseSeat(game, row, side, gang);
    if (!seating) {
        // The walker leaves the line even without a seat. Otherwise he would stay at its head and
        // the timer would try him again and again.
        if (prisoner == 0 && figure) leaveFoodLine(game, *figure);
        return false;
    }
    const double x = seatX(game, seating->seat);
    CharFigurePtr& seat = scene.lunch->sortCharArray[at(seating->row)][at(seating->seat)];
    const std::shared_ptr<FoodHolder>& holder = scene.lunch->kitchenSets[at(seating->row)].foodArray[at(seating->seat)];
    if (prisoner > 0) {
        const CharFigurePtr diner =
            createChar(game, CharWho::inmate(prisoner), {.x = x, .y = scene.lunch->kitchenTablePosY[at(seating->row)]});
        if (!diner) return false;
        seat = diner;
        showHolder(*holder);
        diner->myFoodOnTable = holder;
        return true;
    }
    if (!figure) return false;
    // The seat is taken before the walk begins, so nobody drawn after him gets the same one. The
    // figure must already be owned by a shared pointer.
    seat = std::static_pointer_cast<CharFigure>(figure->shared_from_this());
    walkToSeat(game, *figure, *seating, x);
    leaveFoodLine(game, *figure);
    return true;
}

void arriveAtSeat(Game& game, CharFigure& f) {
    SceneGrp& scene = game.sceneGrp;
    f.noMoveArm = false;
    if (f.myFood) f.myFood->removeSelf();
    f.myFood.reset();
    if (const auto holder = f.myFoodOnTable) {
        showHolder(*holder);
        const double restY = holder->y;
        // The holder starts 10 higher and slides back to its place, so the tray seems to be set
        // down: one resting at 150 appears at 140.
        holder->y = restY - kTrayDrop;
        game.runtime.transitions().to(holder, {.y = restY, .time = kTrayMs});
    }
    f.kitchen_walkin = false;
    const CharFigurePtr player = scene.mainChar;
    if (!player || !player->offTableGlow || !scene.lunch || scene.lunch->playertable.row == 0) return;
    const LunchScene& lunch = *scene.lunch;
    if (!sideComplete(lunch.sortCharArray[at(lunch.playertable.row)], lunch.playertable.offset)) return;
    settlePlayerTable(game, *player);
}

void arriveFromBackDown(Game& game, CharFigure& f) {
    if (!f.isPlayer) return;
    // The flag is read and cleared in one go. A player who lost his lunch in a table fight isn't
    // charged for food and dessert again, but the next time he backs down he is.
    const bool lunchTaken = game.sceneGrp.lunch && std::exchange(game.sceneGrp.lunch->tableFightLost, false);
    createOutCome(game, "noFood");
    if (!lunchTaken) {
        addOutCome(game, "food", -1);
        addOutCome(game, "desert", -1);
    }
    addOutCome(game, "happiness", -4);
    std::weak_ptr<CharFigure> watch = std::static_pointer_cast<CharFigure>(f.shared_from_this());
    // The last outcome carries the callback that moves the game on. It holds the player weakly, so
    // waiting for it doesn't keep him alive, and the change of location happens even if he is
    // gone.
    addOutCome(game, "health", -2, true, [watch](Game& game) {
        if (const CharFigurePtr player = watch.lock()) cancelCharTransitions(game, *player);
        goToScheduledLocation(game);
    });
}

void startLunch(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.skillButtonArrays = {"eat"};
    if (scene.mainChar)
        for (const CharFigurePtr& mate : scene.mainChar->SameTableCharsArray)
            if (!mate->phantom) mate->charSkillArray = kMateRow.vector();
    scene.charSkillArray = kDinerRow;
    scene.allCharClickable = true;
    showLocationRow(game);
    if (!game.data.tutorialLunch) {
        playOneTimeHelp(game, "tutorialLunch");
        game.data.tutorialLunch = 1;
    }
}

void leaveKitchen(Game& game, CharFigure& f) {
    f.doubleSpd = true;
    // Read before the finish action is overwritten. A figure backing down must keep its own, or
    // arriveFromBackDown would not be reached.
    const bool backingDown = f.walkFinishAction == "kitchen_BackDown";
    if (!backingDown) f.walkFinishAction = "killMe";
    f.kitchen_leave = true;
    f.destinationArray = {{kLineAisleX, f.y}, {kLineAisleX, kExitY}, {kExitOffX, kExitY}};
    walkToDestination(game, f, true);
    f.cannotClick = true;
    if (!f.isPlayer || backingDown) return;
    clearActionButtons(game);
    showActionNotice(game, game.texts.text("notice", "goBack"));
    if (!game.sceneGrp.checkChangeScene) updateClock(game, 1);  // at the time-up it has passed
    // Replaces the "killMe" set above, so that the player's walk ends in a change of location and
    // not in his removal.
    f.walkFinishAction = "changeScene";
}

void updateKitchenTimer(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.lunch || !scene.lunch->kitchenTimerOn || !lunchHall(game)) return;
    if (scene.lunch->foodLine.empty()) {
        scene.lunch->kitchenTimerOn = false;
        return;
    }
    // The counter goes up first, so walkers leave on frames 7, 14, 21 and so on.
    if (++scene.lunch->kitchenTimer % kTimerFrames != 0) return;
    // The head stands at the end of the vector. This copy of the pointer keeps him alive while he
    // is erased from the line during the call below.
    const CharFigurePtr head = scene.lunch->foodLine.back();
    head->doubleSpd = true;
    sitAtKitchenTable(game, head.get(), 0);
}

}  // namespace game
